// The words the Zumbla scene adds to its design, marked for the catalogs and translated where
// they are shown.
#pragma once

#include <array>

#include "game/state/Texts.h"

namespace game::zumbla_texts {

inline constexpr const char* rulesTitle = englishMessage("Zumbla");
inline constexpr std::array<const char*, 3> rules{
        englishMessage("Tap tiles: three alike in the tray score"),
        englishMessage("The bar runs out: the chain moves on"),
        englishMessage("A full tray or the flag ends the run"),
};

// The game-over card's main line: why the run ended.
inline constexpr const char* endedAtTheGoal = englishMessage("The chain reached the goal");
inline constexpr const char* endedTrayFull = englishMessage("The tray is full");
// Its second line when the run beat the best score.
inline constexpr const char* newBest = englishMessage("New best score!");

}  // namespace game::zumbla_texts
