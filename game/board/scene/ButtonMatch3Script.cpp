// The auto-match press: the rule, then the hint sound and one use spent, all one step of the history.
#include "game/board/scene/ButtonMatch3Script.h"

#include <utility>

#include "game/board/rules/BoardHistory.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"

namespace game {

void ButtonMatch3Script::clickButtonMatch3() {
    if (!GameStatic::isClickable || refusedAsUsedUp())
        return;
    BoardState before = BoardState::capture();
    if (!MatrixStatic::supportMatch3())
        return;
    AudioStatic::tell(&AudioStatic::playAudioHint);
    useOne();
    greyWhenUsedUp();
    BoardHistory::record(std::move(before));
}

}  // namespace game
