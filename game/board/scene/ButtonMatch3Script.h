// The auto-match booster's button: completes three of the animal waiting most often.
#pragma once

#include "game/board/scene/BoosterButtonScript.h"

namespace game {

class ButtonMatch3Script : public BoosterButtonScript {
public:
    ButtonMatch3Script() : BoosterButtonScript(noAutoMatchesLeft) {}
    // Bound to the button's press. Refused while taps are not accepted, and with its notice when none
    // is left; costs nothing when the queue is empty or full.
    void clickButtonMatch3();
};

}  // namespace game
