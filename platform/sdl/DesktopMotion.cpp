// A key-file read of GTK's settings: groups in brackets, "key = value" lines, "#" comments.
#include "platform/sdl/DesktopMotion.h"

#include <cstdlib>
#include <string>

#include "platform/storage.h"

namespace engine::sdl {

namespace {

// Finds whether GTK's settings switch animations off: settingsFile picks the path, storage reads
// the text, and animationsOffIn walks it line by line, using trimmed views into that text. A
// missing path, file or key all end as false.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string settingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A variable set to an empty string counts as unset, so the path falls back to HOME; with
    // neither, the result is an empty string.
    if (config && *config)
        return std::string(config) + "/gtk-3.0/settings.ini";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.config/gtk-3.0/settings.ini" : std::string();
}

}  // namespace

bool animationsOffIn(std::string_view settingsIni) {
    bool inSettings = false;
    while (!settingsIni.empty()) {
        const auto end = settingsIni.find('\n');
        const std::string_view line = trimmed(settingsIni.substr(0, end));
        // Without a further newline the rest becomes empty, which ends the loop after this last
        // line.
        settingsIni = end == std::string_view::npos ? std::string_view() : settingsIni.substr(end + 1);
        if (line.starts_with('[')) {
            // Any other group header switches the flag off again, so the same key under another
            // group is passed over.
            inSettings = line == "[Settings]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inSettings || line.starts_with('#') || equals == std::string_view::npos ||
            trimmed(line.substr(0, equals)) != "gtk-enable-animations")
            continue;
        const std::string_view value = trimmed(line.substr(equals + 1));
        // The first matching key decides and later duplicates are not read. The comparison is
        // exact: "0" gives true, "False" gives false.
        return value == "false" || value == "0";
    }
    return false;
}

bool desktopAsksForLessMotion() {
    const std::string file = settingsFile();
    if (file.empty())
        return false;
    return animationsOffIn(storage::readAllText(file).value_or(""));
}

}  // namespace engine::sdl
