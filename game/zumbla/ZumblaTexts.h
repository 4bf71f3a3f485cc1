// The words the Zumbla scene adds to its design, in one place for the translations to come.
#pragma once

#include <array>

namespace game::zumbla_texts {

inline constexpr const char* rulesTitle = "Zumbla";
inline constexpr std::array<const char*, 3> rules{
        "Tap tiles: three alike in the tray score",
        "The bar runs out: the chain moves on",
        "A full tray or the flag ends the run",
};

// The game-over card's main line: why the run ended.
inline constexpr const char* endedAtTheGoal = "The chain reached the goal";
inline constexpr const char* endedTrayFull = "The tray is full";
// Its second line when the run beat the best score.
inline constexpr const char* newBest = "New best score!";

}  // namespace game::zumbla_texts
