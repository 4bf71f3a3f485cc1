// Opening and closing gamepads as they come and go, and turning their buttons and stick into keys.
#include "platform/sdl/Gamepads.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input.h"
#include "platform/sdl/KeyTable.h"

namespace engine::sdl {

// Keeps a list of open gamepads in step with SDL's events and turns their input into engine keys.
// The controller layer has to start before devices can be opened; handle then routes plug events
// to the list, button presses to the key table and stick motion to the LeftStick of the pad that
// sent it. Pads are found by instance id, which stays the same while a gamepad is connected.
Gamepads::Gamepads() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_)
        SDL_Log("no gamepads: %s", SDL_GetError());
}

// Controllers are closed while their subsystem still runs, and the subsystem is quit only if this
// object started it, which keeps SDL's count of starts balanced.
Gamepads::~Gamepads() {
    for (const Pad& pad : pads_)
        SDL_GameControllerClose(pad.controller);
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            plugged(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            unplugged(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            sendPadButton(event.cbutton.button);
            break;
        case SDL_CONTROLLERAXISMOTION:
            stickMoved(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        default:
            break;
    }
}

// The pointer leads into pads_, so it holds only until a pad is added or erased.
Gamepads::Pad* Gamepads::padOf(int instance) {
    auto pad = std::find_if(pads_.begin(), pads_.end(),
                            [instance](const Pad& p) { return p.instance == instance; });
    return pad == pads_.end() ? nullptr : &*pad;
}

// SDL names a new gamepad by its device index, and one that went by its instance id.
void Gamepads::plugged(int deviceIndex) {
    // A gamepad already in the list is not opened again, so one device never has two entries.
    if (padOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        SDL_Log("gamepad %d not opened: %s", deviceIndex, SDL_GetError());
        return;
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
    // The instance id is stored because removal and axis events carry it, not the device index.
    pads_.push_back({controller, SDL_JoystickInstanceID(joystick), {}});
    SDL_Log("gamepad plugged in: %s", SDL_GameControllerName(controller));
}

void Gamepads::unplugged(int instance) {
    if (Pad* pad = padOf(instance)) {
        // Closing comes first, since erasing the entry makes pad invalid.
        SDL_GameControllerClose(pad->controller);
        std::erase_if(pads_, [instance](const Pad& p) { return p.instance == instance; });
    }
}

void Gamepads::stickMoved(int instance, int axis, int value) {
    Pad* pad = padOf(instance);
    if (!pad || (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY))
        return;
    // The stick keeps its lean between events, so a held tilt sends one key, not one per motion
    // event.
    if (std::optional<input::Key> move = pad->stick.moved(axis == SDL_CONTROLLER_AXIS_LEFTX, value))
        input::keyDown(*move);
}

}  // namespace engine::sdl
