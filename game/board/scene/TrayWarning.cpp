// The tray pulses while one slot is left, or with reduced motion stands red.
#include "game/board/scene/TrayWarning.h"

#include <algorithm>
#include <cmath>

#include "game/board/rules/MatrixStatic.h"
#include "game/state/Motion.h"
#include "platform/timing.h"

namespace game {

namespace {

constexpr engine::Color warning{1, 0.45f, 0.4f, 1};
constexpr double pulsesPerSecond = 1.6;
constexpr double pi = 3.14159265358979323846;

engine::Color between(engine::Color from, engine::Color to, float share) {
    auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Six slots taken: the next tap either completes a three or loses.
bool isOneFromFull() {
    const auto& slots = MatrixStatic::queue7Value;
    return std::count_if(slots.begin(), slots.end(), [](std::int32_t value) { return value != 0; }) ==
           MatrixStatic::queueLength - 1;
}

}  // namespace

void TrayWarning::update() {
    if (!isOneFromFull()) {
        tray->color = engine::Color::white();
        return;
    }
    if (motion::reduced()) {
        tray->color = warning;
        return;
    }
    const double wave = 0.5 - 0.5 * std::cos(2 * pi * pulsesPerSecond * engine::time());
    tray->color = between(engine::Color::white(), warning, static_cast<float>(wave));
}

}  // namespace game
