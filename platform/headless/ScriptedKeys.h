// The keys and gamepad buttons a scenario presses, by SDL's names in any case ("Right", "Return",
// "space", "h"; "a", "start", "dpright"); "back" is the back key. They go through the key table a
// window's keys go through (platform/sdl/KeyTable.h), so a scenario presses what a player would.
#pragma once

#include <string>

namespace engine::headless {

// False for a name SDL does not know; a known key with nothing to do does nothing.
bool pressKey(const std::string& name);
bool pressPadButton(const std::string& name);

}  // namespace engine::headless
