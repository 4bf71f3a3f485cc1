// Each leg is a short linear tween, so anything that pauses every tween holds a drifter only until
// its next leg begins.
#include "game/home/fx/FxDrift.h"

#include "game/state/Motion.h"
#include "platform/drawing.h"
#include "platform/tween.h"

namespace game {

void FxDrift::start() {
    baseY = object().position().y;
    if (!motion::reduced())
        startRoutine(drift());
}

engine::Routine FxDrift::drift() {
    bool rising = true;
    for (;;) {
        wrapAround();
        engine::tween::moveX(object(), object().position().x + speed * bobSeconds, bobSeconds)
                .ease(engine::tween::Ease::Linear);
        if (bobHeight > 0) {
            engine::tween::moveY(object(), restHeight() + (rising ? bobHeight : -bobHeight), bobSeconds)
                    .ease(engine::tween::Ease::InOutQuad);
            rising = !rising;
        }
        co_await engine::wait(bobSeconds);
    }
}

// An anchored object bobs about where its anchor puts it, which moves when the view is fitted anew.
float FxDrift::restHeight() const {
    const auto* anchor = object().get<engine::Anchor>();
    return anchor ? anchor->placedPosition().y : baseY;
}

// Wholly out of view on the side it drifts to: back in from the other side.
void FxDrift::wrapAround() {
    const auto* image = object().get<engine::Image>();
    float halfWidth = image ? image->size.x * object().lossyScale().x / 2 : 0;
    const engine::PixelRect view = engine::viewport().rect;
    float left = engine::screenToWorld(view.origin).x - halfWidth;
    float right = engine::screenToWorld({view.origin.x + view.size.x, view.origin.y}).x + halfWidth;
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
