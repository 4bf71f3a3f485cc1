// The key and gamepad button table.
#include "platform/sdl/KeyTable.h"

#include <SDL.h>

#include <optional>

#include "platform/input.h"

namespace engine::sdl {

namespace {

using input::Key;

// Maps SDL key codes and gamepad buttons to the engine's keys. Both senders deal with the back key
// first, as it has its own call, then look the rest up in a table whose empty result means nothing
// is sent.
bool isMove(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

std::optional<Key> keyOf(SDL_Keycode keycode) {
    switch (keycode) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            return Key::Press;
        case SDLK_p:
            return Key::Pause;
        case SDLK_h:
            return Key::Hint;
        case SDLK_z:
            return Key::Undo;
        case SDLK_y:
            return Key::Redo;
        default:
            return std::nullopt;
    }
}

// Uses the same engine keys as the keyboard table, so a pad's presses reach the game as key
// presses do.
std::optional<Key> keyOfButton(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Press;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Pause;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Back is acted on once per press: a held Escape keeps sending repeats, which are swallowed here
// and would otherwise step back again and again.
void sendKey(int keycode, bool repeat) {
    if (keycode == SDLK_ESCAPE || keycode == SDLK_AC_BACK) {
        if (!repeat)
            input::backKey();
        return;
    }
    // Repeats pass only for the four directions: a held Left keeps moving the focus, while a held
    // Z undoes once.
    if (std::optional<Key> key = keyOf(keycode); key && (!repeat || isMove(*key)))
        input::keyDown(*key);
}

void sendPadButton(int button) {
    // B is caught before the lookup, because keyOfButton has no entry for it and would drop it.
    if (button == SDL_CONTROLLER_BUTTON_B) {
        input::backKey();
        return;
    }
    if (std::optional<Key> key = keyOfButton(static_cast<SDL_GameControllerButton>(button)))
        input::keyDown(*key);
}

}  // namespace engine::sdl
