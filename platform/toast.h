// A short on-screen message. The frame loop counts it down in real time, so it fades even while
// the game is paused; the renderer draws the overlay from current().
#pragma once

#include <optional>
#include <string>

#include "platform/resources.h"

namespace engine::toast {

struct Shown {
    std::string text;
    float secondsLeft;
    Font font;  // empty: the default font
};

// Replaces any toast on screen; `font` for letters the default font lacks (Japanese, say).
void show(std::string text, float seconds, Font font = {});
std::optional<Shown> current();
void advance(float realSeconds);

}  // namespace engine::toast
