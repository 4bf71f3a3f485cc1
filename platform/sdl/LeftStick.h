// A gamepad's left stick as the four direction keys: a tilt past two thirds of the way is one move
// of the focus, and the next move that way waits until the stick came back under a third.
#pragma once

#include <optional>

#include "platform/input.h"

namespace engine::sdl {

class LeftStick {
public:
    // A new position of one axis (SDL's -32768 … 32767, down and right positive): the move it makes.
    std::optional<input::Key> moved(bool across, int value);

private:
    int leanAcross_ = 0;  // -1, 0, 1: the tilt that made the last move, until the stick settles
    int leanAlong_ = 0;
};

}  // namespace engine::sdl
