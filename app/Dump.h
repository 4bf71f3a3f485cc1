// The observable state of the running game, one JSON object, for the scenario step `dump`.
#pragma once

#include <nlohmann/json.hpp>

namespace app {

// Built-in keys (scene, frame, time, timeScale, shown, labels, sounds, music, and focus: the focused
// target's name while the focus ring shows, else null), then every section the game registered.
// Reading the sounds clears them, so each dump lists what started since the last.
nlohmann::ordered_json dumpState();

}  // namespace app
