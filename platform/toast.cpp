// The one toast on screen, if any, and the scene's place for it.
#include "platform/toast.h"

#include "platform/drawing.h"

namespace engine::toast {
namespace {

// Built on first use; holding a single optional is why a new toast replaces the old one along with
// its remaining time.
std::optional<Shown>& shown() {
    static std::optional<Shown> current;
    return current;
}

Ref<Object>& place() {
    static Ref<Object> current;
    return current;
}

}  // namespace

void show(std::string text, float seconds, Font font) {
    shown() = Shown{std::move(text), seconds, std::move(font)};
}

std::optional<Shown> current() {
    return shown();
}

void hide(const std::string& text) {
    if (shown() && shown()->text == text)
        shown().reset();
}

void advance(float realSeconds) {
    if (!shown()) {
        return;
    }
    shown()->secondsLeft -= realSeconds;
    // From 0.5 s, steps of 0.2 leave 0.3, 0.1, then below zero, which empties the slot.
    if (shown()->secondsLeft <= 0) {
        shown().reset();
    }
}

void placeOver(Object& notices) {
    place() = Ref<Object>(notices);
}

std::optional<Vec2> placePixel() {
    if (!place())
        return std::nullopt;
    // Worked out afresh on each call, so the pixel follows a place that moves.
    return worldToScreen(place()->position());
}

}  // namespace engine::toast
