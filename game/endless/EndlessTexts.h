// The words the Endless scene adds to its design, in one place for the translations to come.
#pragma once

#include <array>

namespace game::endless_texts {

inline constexpr const char* rulesTitle = "Endless";
inline constexpr std::array<const char*, 3> rules{
        "Tap three alike, anywhere on the field",
        "They vanish and score three points",
        "A tile at the top line ends the run",
};

}  // namespace game::endless_texts
