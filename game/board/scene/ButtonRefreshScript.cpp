// The shuffle press: taps stop, one use spent, the first shuffle at once, the shuffle sound.
#include "game/board/scene/ButtonRefreshScript.h"

#include "game/board/rules/MatrixStatic.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"

namespace game {

bool ButtonRefreshScript::clickButtonRefresh() {
    if (!GameStatic::isClickable || refusedAsUsedUp())
        return false;
    GameStatic::isClickable = false;
    useOne();
    MatrixStatic::supportRefresh();
    AudioStatic::tell(&AudioStatic::playAudioRefresh);
    greyWhenUsedUp();
    return true;
}

}  // namespace game
