// Fits the main camera to the screen: at least 2 × halfWidth wide and 2 × minHalfHeight high,
// one of the two met exactly. Shared by the four fitting scripts.
#pragma once

#include <optional>

#include "platform/types.h"

namespace game {

// The shapes of view the scenes are laid out for, from 9:19.5 to 3:4 (width / height). A screen
// beyond them shows the nearest of the two in its middle, letterboxed with letterboxColour.
constexpr float tallestView = 9 / 19.5f;
constexpr float widestView = 3 / 4.0f;
constexpr engine::Color letterboxColour{0.09f, 0.12f, 0.2f, 1};

// The main camera's new orthographic size, or nothing when the scene has no main camera.
std::optional<float> fitMainCamera(float halfWidth, float minHalfHeight);

}  // namespace game
