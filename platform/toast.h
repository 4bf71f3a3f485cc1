// A short on-screen message. The frame loop counts it down in real time, so it fades even while
// the game is paused; the renderer draws the overlay from current(), centred on the scene's notice
// place where the scene set one, else near the bottom of the screen.
#pragma once

#include <optional>
#include <string>

#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/types.h"

namespace engine::toast {

struct Shown {
    std::string text;
    float secondsLeft;
    Font font;  // empty: the default font
};

// Replaces any toast on screen; `font` for letters the default font lacks (Japanese, say).
void show(std::string text, float seconds, Font font = {});
std::optional<Shown> current();
// Takes the toast showing `text` off the screen; another toast stays.
void hide(const std::string& text);
void advance(float realSeconds);

// The scene's place for notices, clear of its buttons: the toast is centred on this object while it
// exists (it goes with its scene).
void placeOver(Object& place);
// The screen pixel the toast is centred on, when the scene has a notice place.
std::optional<Vec2> placePixel();

}  // namespace engine::toast
