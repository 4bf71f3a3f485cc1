// Key and button names looked up in SDL's own tables, which need no SDL subsystem started.
#include "platform/headless/ScriptedKeys.h"

#include <SDL.h>

#include "platform/input.h"
#include "platform/sdl/KeyTable.h"

namespace engine::headless {

bool pressKey(const std::string& name) {
    if (SDL_strcasecmp(name.c_str(), "back") == 0) {
        input::backKey();
        return true;
    }
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN)
        return false;
    sdl::sendKey(key, false);
    return true;
}

bool pressPadButton(const std::string& name) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID)
        return false;
    sdl::sendPadButton(button);
    return true;
}

}  // namespace engine::headless
