// Fits the main camera to the screen: at least 2 × halfWidth wide and 2 × minHalfHeight high,
// one of the two met exactly. Shared by the four fitting scripts.
#pragma once

#include <optional>

namespace game {

// The main camera's new orthographic size, or nothing when the scene has no main camera.
std::optional<float> fitMainCamera(float halfWidth, float minHalfHeight);

}  // namespace game
