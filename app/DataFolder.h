// Where the desktop program keeps the saves when --data-dir does not say.
#pragma once

#include <optional>
#include <string>

namespace app {

// $XDG_DATA_HOME/TileSafari when that variable names an absolute folder, else
// $HOME/.local/share/TileSafari; nothing when neither variable names one, and then the game plays
// without saving. Never the folder the program was started from.
std::optional<std::string> perUserDataFolder();

}  // namespace app
