// The auto-match booster's button: completes three of the animal waiting most often.
#pragma once

#include "game/board/scene/BoosterButtonScript.h"

namespace game {

class ButtonMatch3Script : public BoosterButtonScript {
public:
    // Bound to the button's press. Refused while taps are not accepted; costs nothing when the queue
    // is empty or full.
    void clickButtonMatch3();
};

}  // namespace game
