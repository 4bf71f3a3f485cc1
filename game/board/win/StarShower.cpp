// Stars along arcs, sparks that grow and shrink.
#include "game/board/win/StarShower.h"

#include "game/board/win/WinPieces.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace game::win {

namespace {

// Eight throws 0.6 s apart: the last begins 4.2 s in, and its slowest star, 3.2 s in flight, is
// gone about 7.4 s after the start.
constexpr int throws = 8;
constexpr int starsPerThrow = 7;
constexpr int sparksPerThrow = 4;
constexpr float throwInterval = 0.6f;
constexpr engine::Vec3 launch{0, 4.3f, 0};  // the ribbon on top of the win card
constexpr float cardBottom = -3.3f;

}  // namespace

void StarShower::start() {
    startRoutine(shower());
}

engine::Routine StarShower::shower() {
    const engine::Vec2 half = viewHalfExtents();
    for (int i = 0; i < throws; ++i) {
        for (int star = 0; star < starsPerThrow; ++star)
            throwStar(half);
        for (int spark = 0; spark < sparksPerThrow; ++spark)
            twinkle(half);
        co_await engine::wait(throwInterval);
    }
}

void StarShower::throwStar(engine::Vec2 halfView) {
    const float size = uniform(0.5f, 0.95f);
    engine::Image& star = addPiece(object(), "star", {size, size}, launch);
    engine::Object& flying = star.object();
    flying.setLocalScale({0.3f, 0.3f, 1});
    // One draw steers both the apex and the landing, so a star keeps falling outward on the side
    // it rose to. With a half width of 4.5 and side 0.5, the apex is at x 1.575 and the landing at
    // x 2.7.
    const float side = uniform(-1, 1);
    const engine::Vec3 apex{launch.x + side * halfView.x * 0.7f, launch.y + uniform(1, 2.5f), 0};
    // One unit below the bottom edge hides even the largest star, 0.95 across, before it is
    // destroyed.
    const engine::Vec3 landing{launch.x + side * halfView.x * 1.2f, -halfView.y - 1, 0};
    const float flight = uniform(2.2f, 3.2f);
    engine::tween::movePath(flying, {apex, landing}, flight).ease(engine::tween::Ease::Linear);
    engine::tween::scale(flying, {1, 1, 1}, 0.4f);
    engine::tween::rotate(flying, uniform(-540, 540), flight, engine::tween::RotateMode::FastBeyond360)
            .ease(engine::tween::Ease::Linear);
    // Path, spin and removal share one flight time; a shorter delay here would make the star
    // vanish in mid-air.
    engine::destroy(flying, flight);
}

// With a half height of 8, a spark stands between 4.9 and 7.5 or between -7.5 and -3.7.
void StarShower::twinkle(engine::Vec2 halfView) {
    // Above or below the card, never hidden behind it.
    const float y = engine::random::range(0, 2) == 0 ? uniform(launch.y + 0.6f, halfView.y - 0.5f)
                                                     : uniform(-halfView.y + 0.5f, cardBottom - 0.4f);
    const engine::Vec3 at{uniform(-halfView.x + 0.5f, halfView.x - 0.5f), y, 0};
    const float size = uniform(0.4f, 0.8f);
    engine::Image& spark = addPiece(object(), "spark", {size, size}, at);
    engine::Object& shining = spark.object();
    shining.setLocalScale({0, 0, 1});
    const float delay = uniform(0, throwInterval);
    engine::tween::scale(shining, {1.2f, 1.2f, 1}, 0.3f).delay(delay);
    // The shrink waits out the 0.3 s growth, so the two scale tweens never pull at once; the spark
    // is destroyed as the shrink ends, at 0.3 + 0.4 s.
    engine::tween::scale(shining, {0, 0, 1}, 0.4f).delay(delay + 0.3f).ease(engine::tween::Ease::InQuad);
    engine::destroy(shining, delay + 0.7f);
}

}  // namespace game::win
