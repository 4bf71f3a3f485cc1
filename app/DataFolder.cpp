// The per-user data folder of the XDG base directories.
#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace {

// Looks for a per-user save folder in XDG_DATA_HOME first and HOME second. Unset, empty and
// relative values are passed over alike, since a relative one would depend on where the program
// was started.
std::optional<std::filesystem::path> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || *value == '\0' || !std::filesystem::path(value).is_absolute())
        return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

std::optional<std::string> perUserDataFolder() {
    if (const auto dataHome = absoluteVariable("XDG_DATA_HOME"))
        return (*dataHome / "TileSafari").string();
    if (const auto home = absoluteVariable("HOME"))
        return (*home / ".local" / "share" / "TileSafari").string();
    return std::nullopt;
}

}  // namespace app
