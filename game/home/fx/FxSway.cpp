// One eased rotation per swing.
#include "game/home/fx/FxSway.h"

#include "game/state/Motion.h"
#include "platform/tween.h"

namespace game {

void FxSway::start() {
    if (!motion::reduced())
        startRoutine(sway());
}

engine::Routine FxSway::sway() {
    // Read once, before the first swing, so the targets cannot creep: from 10 degrees with
    // swayDegrees 6 they alternate between 16 and 4.
    const float baseDegrees = object().rotation();
    float side = 1;
    for (;;) {
        engine::tween::rotate(object(), baseDegrees + side * swayDegrees, swaySeconds)
                .ease(engine::tween::Ease::InOutQuad);
        side = -side;
        co_await engine::wait(swaySeconds);
    }
}

}  // namespace game
