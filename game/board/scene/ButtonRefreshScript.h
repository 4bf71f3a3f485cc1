// The shuffle booster's button. The board controller calls it from its own shuffle operation and,
// when it answers true, runs the slide out, the second shuffle and the slide back, and only then
// accepts taps again: this button clears GameStatic::isClickable and never sets it back.
#pragma once

#include "game/board/scene/BoosterButtonScript.h"

namespace game {

class ButtonRefreshScript : public BoosterButtonScript {
public:
    ButtonRefreshScript() : BoosterButtonScript(noShufflesLeft) {}
    // False, costing nothing, while taps are not accepted (a shuffle running, the level over) and,
    // after its notice, when none is left.
    bool clickButtonRefresh();
};

}  // namespace game
