// The auto-match press: the rule, then the hint sound and one use spent.
#include "game/board/scene/ButtonMatch3Script.h"

#include "game/board/rules/MatrixStatic.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"

namespace game {

void ButtonMatch3Script::clickButtonMatch3() {
    if (!GameStatic::isClickable)
        return;
    if (!MatrixStatic::supportMatch3())
        return;
    AudioStatic::tell(&AudioStatic::playAudioHint);
    useOne();
    greyWhenUsedUp();
}

}  // namespace game
