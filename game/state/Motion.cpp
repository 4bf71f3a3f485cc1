// Motion as the settings in effect have it.
#include "game/state/Motion.h"

#include <algorithm>

#include "game/state/SettingsInEffect.h"

namespace game::motion {

bool reduced() {
    return reducedMotionInEffect();
}

float flight(float seconds) {
    return reduced() ? std::min(seconds, briefFlightSeconds) : seconds;
}

}  // namespace game::motion
