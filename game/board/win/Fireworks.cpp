// Bursts that grow and fade, with sparks flying out of them.
#include "game/board/win/Fireworks.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "game/board/win/WinPieces.h"
#include "platform/tween.h"

namespace game::win {

namespace {

// Launches 16 bursts 0.35 s apart, going through the three colours in turn. A burst creates its
// flash and sparks together, hands them to tweens and schedules their removal, so the routine
// never waits for one to finish. Each lasts 0.95 s, so up to three overlap, and the last is gone
// about 6.2 s after the start.
constexpr int bursts = 16;
constexpr float burstInterval = 0.35f;
constexpr int sparksPerBurst = 8;
constexpr float burstSize = 2.8f;
constexpr float openTime = 0.7f;
constexpr float fadeDelay = 0.45f;
constexpr float fadeTime = 0.5f;
const std::array<std::string, 3> colours{"fireworkYellow", "fireworkPink", "fireworkBlue"};
constexpr engine::Color gone{1, 1, 1, 0};

}  // namespace

void Fireworks::start() {
    startRoutine(show());
}

engine::Routine Fireworks::show() {
    const engine::Vec2 half = viewHalfExtents();
    for (int i = 0; i < bursts; ++i) {
        burst(half, i % static_cast<int>(colours.size()));
        co_await engine::wait(burstInterval);
    }
}

void Fireworks::burst(engine::Vec2 halfView, int colour) {
    // Keeps the centre 1.2 from the sides, 1.5 below the top and in the upper half; with half
    // extents of 4.5 and 8, x lies within ±3.3 and y between 0.5 and 6.5.
    const engine::Vec3 centre{uniform(-halfView.x + 1.2f, halfView.x - 1.2f),
                              uniform(0.5f, halfView.y - 1.5f), 0};
    engine::Image& flash =
            addPiece(object(), colours[static_cast<std::size_t>(colour)], {burstSize, burstSize}, centre);
    engine::Object& opening = flash.object();
    opening.setLocalScale({0.1f, 0.1f, 1});
    engine::tween::scale(opening, {1, 1, 1}, openTime);
    // The fade begins at 0.45 s, before the opening ends at 0.7 s, so the flash is still growing
    // as it fades.
    engine::tween::color(flash, gone, fadeTime).delay(fadeDelay);
    engine::destroy(opening, fadeDelay + fadeTime);

    const float turn = uniform(0, 2 * std::numbers::pi_v<float>);
    for (int i = 0; i < sparksPerBurst; ++i) {
        // Eight sparks stand 45° apart; the shared random turn keeps the rings from looking alike.
        const float angle = turn + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / sparksPerBurst;
        const float reach = uniform(1.4f, 1.9f);
        engine::Image& spark = addPiece(object(), "spark", {0.45f, 0.45f}, centre);
        engine::Object& flying = spark.object();
        engine::tween::move(flying,
                            centre + engine::Vec3{std::cos(angle) * reach, std::sin(angle) * reach, 0},
                            openTime + 0.2f);
        engine::tween::color(spark, gone, fadeTime).delay(fadeDelay);
        // At 0.95 s, just after the 0.9 s flight has ended.
        engine::destroy(flying, fadeDelay + fadeTime);
    }
}

}  // namespace game::win
