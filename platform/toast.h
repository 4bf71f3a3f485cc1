// A short on-screen message. The frame loop counts it down in real time, so it fades even while
// the game is paused; the renderer draws the overlay from current().
#pragma once

#include <optional>
#include <string>

namespace engine::toast {

struct Shown {
    std::string text;
    float secondsLeft;
};

// Replaces any toast on screen.
void show(std::string text, float seconds);
std::optional<Shown> current();
void advance(float realSeconds);

}  // namespace engine::toast
