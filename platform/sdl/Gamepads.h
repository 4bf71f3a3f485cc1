// Gamepads through SDL's game controller layer: each one plugged in is opened (those there at the
// start, and any plugged in while the game runs) and closed when it goes; its buttons go through
// the key table (platform/sdl/KeyTable.h), its left stick moves the focus (LeftStick.h).
#pragma once

#include <vector>

#include "platform/sdl/LeftStick.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine::sdl {

class Gamepads {
public:
    // Starts the game controller layer; without one (logged), no gamepad plays.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // A gamepad plugged in or out, a button pressed, the stick moved; other events are left alone.
    void handle(const SDL_Event& event);

private:
    struct Pad {
        _SDL_GameController* controller;
        int instance;  // SDL_JoystickID
        LeftStick stick{};
    };
    Pad* padOf(int instance);
    void plugged(int deviceIndex);
    void unplugged(int instance);
    void stickMoved(int instance, int axis, int value);

    bool started_ = false;
    std::vector<Pad> pads_;
};

}  // namespace engine::sdl
