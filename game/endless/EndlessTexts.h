// The words the Endless scene adds to its design, marked for the catalogs and translated where
// they are shown.
#pragma once

#include <array>

#include "game/state/Texts.h"

namespace game::endless_texts {

inline constexpr const char* rulesTitle = englishMessage("Endless");
inline constexpr std::array<const char*, 3> rules{
        englishMessage("Tap three alike, anywhere on the field"),
        englishMessage("They vanish and score three points"),
        englishMessage("A tile at the top line ends the run"),
};

}  // namespace game::endless_texts
