// Small helpers shared by the win celebrations: random numbers in a range, the visible area, and one
// flying picture that never takes a tap.
#pragma once

#include <string>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/types.h"

namespace game::win {

// A uniform float in [low, high), from the game's one random source.
float uniform(float low, float high);

// Half the width and height of the fitted view, around its centre.
engine::Vec2 viewHalfExtents();

// A UI picture "Win/<name>" under the celebration's root, at a world position, that lets taps through.
engine::Image& addPiece(engine::Object& root, const std::string& name, engine::Vec2 size, engine::Vec3 world);

// One of the six confetti colours of the Win pictures, by index 0 … 5.
const std::string& confettiColour(int index);
inline constexpr int confettiColourCount = 6;

}  // namespace game::win
