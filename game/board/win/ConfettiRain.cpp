// Confetti falling and spinning, wave after wave.
#include "game/board/win/ConfettiRain.h"

#include <string>

#include "game/board/win/WinPieces.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace game::win {

namespace {

constexpr int firstWave = 36;
constexpr int laterWave = 10;
constexpr int laterWaves = 6;
constexpr float waveInterval = 0.8f;

struct Kind {
    // Joined with a colour from confettiColour() to form the name passed to addPiece().
    const char* prefix;
    engine::Vec2 size;
};
constexpr Kind kinds[] = {
        {"confetti", {0.27f, 0.4f}}, {"confettiDot", {0.24f, 0.24f}}, {"ribbon", {0.3f, 0.75f}}};

}  // namespace

void ConfettiRain::start() {
    startRoutine(rain());
}

engine::Routine ConfettiRain::rain() {
    const engine::Vec2 half = viewHalfExtents();
    for (int i = 0; i < firstWave; ++i)
        dropPiece(half);
    for (int wave = 0; wave < laterWaves; ++wave) {
        co_await engine::wait(waveInterval);
        for (int i = 0; i < laterWave; ++i)
            dropPiece(half);
    }
}

void ConfettiRain::dropPiece(engine::Vec2 halfView) {
    // The upper bound must stay equal to the number of kinds, or the index misses some or runs
    // past the array.
    const Kind& kind = kinds[engine::random::range(0, 3)];
    const std::string name = kind.prefix + confettiColour(engine::random::range(0, confettiColourCount));
    const float x = uniform(-halfView.x, halfView.x);
    engine::Image& piece = addPiece(object(), name, kind.size, {x, halfView.y + uniform(0.3f, 1.5f), 0});
    engine::Object& flying = piece.object();
    flying.setLocalRotation(uniform(0, 360));
    const float delay = uniform(0, 0.8f);
    const float fall = uniform(2.6f, 4.2f);
    const engine::Vec3 landing{x + uniform(-1.5f, 1.5f), -halfView.y - 1, 0};
    engine::tween::move(flying, landing, fall).delay(delay).ease(engine::tween::Ease::InOutQuad);
    // One to three full turns, in either direction with equal chance.
    const float turn = uniform(360, 1080) * (engine::random::range(0, 2) == 0 ? 1.f : -1.f);
    engine::tween::rotate(flying, flying.local().rotation + turn, fall,
                          engine::tween::RotateMode::FastBeyond360)
            .delay(delay)
            .ease(engine::tween::Ease::Linear);
    // Removal coincides with the end of both tweens: a delay of 0.5 s and a fall of 3 s give 3.5
    // s.
    engine::destroy(flying, delay + fall);
}

}  // namespace game::win
