// Names of the board modes.
#include "game/state/TypeGame.h"

namespace game {

// Maps each mode to a string literal, so the returned view stays valid for the whole run.
std::string_view typeGameName(TypeGame type) {
    switch (type) {
        case TypeGame::None:
            return "None";
        case TypeGame::Classic:
            return "Classic";
        case TypeGame::Unlimited:
            return "Unlimited";
        case TypeGame::Travel:
            return "Travel";
    }
    // Reached only by a value outside the enumerators, such as a cast 7.
    return "Unknown";
}

}  // namespace game
