// The fall is one path, one turn and one fade, all as long as the fall itself.
#include "game/home/fx/FxFall.h"

#include <vector>

#include "game/state/Motion.h"
#include "platform/drawing.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr int zigzags = 4;
constexpr float fadeInSeconds = 0.3f;
constexpr float fadeOutShare = 0.4f;  // the last part of the fall, fading out

}  // namespace

void FxFall::start() {
    object().get<engine::CanvasGroup>()->alpha = 0;
    if (!motion::reduced())
        startRoutine(fall());
}

engine::Routine FxFall::fall() {
    engine::Object& leaf = object();
    engine::CanvasGroup& group = *leaf.get<engine::CanvasGroup>();
    const engine::Vec3 startingPlace = leaf.position();
    const float restDegrees = leaf.local().rotation;
    for (;;) {
        co_await engine::wait(restSeconds());
        // An anchored leaf rests where its anchor puts it, which moves when the view is fitted anew.
        const auto* anchor = leaf.get<engine::Anchor>();
        const engine::Vec3 rest = anchor ? anchor->placedPosition() : startingPlace;
        leaf.setPosition(rest);
        leaf.setLocalRotation(restDegrees);
        std::vector<engine::Vec3> zigzag;
        for (int step = 1; step <= zigzags; ++step) {
            float side = step % 2 == 1 ? 1.0f : -1.0f;
            float depth = fallDistance * static_cast<float>(step) / zigzags;
            zigzag.push_back({rest.x + side * zigzagWidth, rest.y - depth, rest.z});
        }
        engine::tween::movePath(leaf, std::move(zigzag), fallSeconds).ease(engine::tween::Ease::Linear);
        engine::tween::rotate(leaf, leaf.rotation() + turnDegrees, fallSeconds,
                              engine::tween::RotateMode::FastBeyond360)
                .ease(engine::tween::Ease::Linear);
        engine::tween::fade(group, 1, fadeInSeconds);
        engine::tween::fade(group, 0, fallSeconds * fadeOutShare).delay(fallSeconds * (1 - fadeOutShare));
        co_await engine::wait(fallSeconds);
    }
}

float FxFall::restSeconds() const {
    constexpr int steps = 100;
    int pick = engine::random::range(0, steps);
    return restMinSeconds + (restMaxSeconds - restMinSeconds) * static_cast<float>(pick) / steps;
}

}  // namespace game
