// Where a board mode's level comes from, for the rows of the board modes. Each answers nullopt, after
// one log line naming the file, when a file it needs cannot be read, so the board can send the player
// home instead.
#pragma once

#include <cstdint>
#include <optional>

#include "game/board/levels/ClassicSpec.h"

namespace game {

// The number of the designed file that level L plays: L mod 200, 200 for 0.
std::int32_t designedFile(std::int32_t level);

// The designed file of level L (file L mod 200, 200 for 0), turned a quarter turn on every second
// pass through the designed files; each pass reads the stored file again, so turns never add up.
std::optional<ClassicSpec> designedLevel(std::int32_t level);

// Three random pieces "LevelUnlimited/N" drawn in order, each turned or not, stacked bottom to top;
// the level number takes no part in the choice.
std::optional<ClassicSpec> threeStackedPieces(std::int32_t level);

}  // namespace game
