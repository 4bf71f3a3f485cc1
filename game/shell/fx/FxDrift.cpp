// Each leg is a short linear tween, so anything that pauses every tween holds a drifter only until
// its next leg begins.
#include "game/shell/fx/FxDrift.h"

#include "platform/drawing.h"
#include "platform/tween.h"

namespace game {

void FxDrift::start() {
    baseY = object().position().y;
    startRoutine(drift());
}

engine::Routine FxDrift::drift() {
    bool rising = true;
    for (;;) {
        wrapAround();
        engine::tween::moveX(object(), object().position().x + speed * bobSeconds, bobSeconds)
                .ease(engine::tween::Ease::Linear);
        if (bobHeight > 0) {
            engine::tween::moveY(object(), baseY + (rising ? bobHeight : -bobHeight), bobSeconds)
                    .ease(engine::tween::Ease::InOutQuad);
            rising = !rising;
        }
        co_await engine::wait(bobSeconds);
    }
}

// Wholly out of view on the side it drifts to: back in from the other side.
void FxDrift::wrapAround() {
    const auto* image = object().get<engine::Image>();
    float halfWidth = image ? image->size.x * object().lossyScale().x / 2 : 0;
    float left = engine::screenToWorld({0, 0}).x - halfWidth;
    float right = engine::screenToWorld(engine::screenSize()).x + halfWidth;
    engine::Vec3 position = object().position();
    if (speed > 0 && position.x > right)
        position.x = left;
    else if (speed < 0 && position.x < left)
        position.x = right;
    else
        return;
    object().setPosition(position);
}

}  // namespace game
