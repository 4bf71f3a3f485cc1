// The desktop's wish for less motion, as GTK keeps it for programs on desktops without a settings
// service: "gtk-enable-animations" in the [Settings] group of $XDG_CONFIG_HOME/gtk-3.0/settings.ini
// (~/.config when the variable is unset). A desktop that keeps it elsewhere tells nothing here.
#pragma once

#include <string_view>

namespace engine::sdl {

// Whether the settings file's text turns the animations off ("false" or "0"); anything else, the key
// missing or outside [Settings], does not.
bool animationsOffIn(std::string_view settingsIni);

// Reads the user's settings file (a missing or unreadable one asks for nothing).
bool desktopAsksForLessMotion();

}  // namespace engine::sdl
