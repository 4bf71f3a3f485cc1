// The one toast on screen, if any.
#include "platform/toast.h"

namespace engine::toast {
namespace {

// Holds a single optional toast: show overwrites it, current returns a copy, and advance subtracts
// the elapsed time and clears it once none is left.
std::optional<Shown>& shown() {
    static std::optional<Shown> current;
    return current;
}

}  // namespace

void show(std::string text, float seconds, Font font) {
    shown() = Shown{std::move(text), seconds, std::move(font)};
}

std::optional<Shown> current() {
    return shown();
}

void advance(float realSeconds) {
    if (!shown()) {
        return;
    }
    shown()->secondsLeft -= realSeconds;
    if (shown()->secondsLeft <= 0) {
        shown().reset();
    }
}

}  // namespace engine::toast
