// The stick's two axes, each with its own lean.
#include "platform/sdl/LeftStick.h"

#include <SDL.h>

#include <cstdlib>

namespace engine::sdl {

namespace {

// Turns axis positions into single moves using two thresholds, 21844 and 10922 of 32767, so a
// stick trembling near one does not repeat its move.
constexpr int leansAt = 2 * SDL_JOYSTICK_AXIS_MAX / 3;
constexpr int settlesBelow = SDL_JOYSTICK_AXIS_MAX / 3;

}  // namespace

std::optional<input::Key> LeftStick::moved(bool across, int value) {
    int& lean = across ? leanAcross_ : leanAlong_;
    const int was = lean;
    if (std::abs(value) >= leansAt)
        lean = value > 0 ? 1 : -1;
    else if (std::abs(value) < settlesBelow)
        lean = 0;
    // Between the thresholds the lean stays: 22000, 15000, 22000 makes one move, while a jump to
    // -22000 makes the opposite one at once.
    if (lean == 0 || lean == was)
        return std::nullopt;
    if (across)
        return lean > 0 ? input::Key::Right : input::Key::Left;
    return lean > 0 ? input::Key::Down : input::Key::Up;
}

}  // namespace engine::sdl
