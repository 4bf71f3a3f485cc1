// Finding a row of the board-mode table, and the names a row goes by outside the table.
#include <algorithm>
#include <cctype>

#include "game/board/modes/BoardMode.h"

namespace game {

// Finds a row of the board-mode table by type or by lower-case name, and derives from a row the
// names used outside the table. Each search is a linear scan whose result points into the static
// table, so it stays valid until the program ends; a type or name without a row gives nullptr.
const BoardMode* boardMode(TypeGame type) {
    auto row = std::find_if(boardModes().begin(), boardModes().end(),
                            [type](const BoardMode& mode) { return mode.type == type; });
    return row == boardModes().end() ? nullptr : &*row;
}

// The match is exact against the lower-cased name: "unlimited" finds the Hard row, "Unlimited" and
// "hard" find nothing.
const BoardMode* boardModeNamed(std::string_view commandLineName) {
    auto row = std::find_if(boardModes().begin(), boardModes().end(), [commandLineName](const BoardMode& mode) {
        return game::commandLineName(mode) == commandLineName;
    });
    return row == boardModes().end() ? nullptr : &*row;
}

// A row without a level counter counts as not found, so "daily" gives nullptr here although
// boardModeNamed finds it.
const BoardMode* countedModeNamed(std::string_view commandLineName) {
    const BoardMode* mode = boardModeNamed(commandLineName);
    return mode && mode->counter ? mode : nullptr;
}

std::string commandLineName(const BoardMode& mode) {
    std::string name(mode.name);
    // Taking each character as unsigned char keeps negative values away from std::tolower, which
    // is undefined for them.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::string homeButton(const BoardMode& mode) {
    return std::string("OpenGame") + mode.name;
}

std::string_view boardModeName(TypeGame type) {
    const BoardMode* mode = boardMode(type);
    return mode ? mode->name : "None";
}

}  // namespace game
