// How hard each level's certified deal is to play (fair::DealDifficulty), for the rows of the board
// modes: the values the level tool tuned so that the level curve of docs/levels.md holds, kept in
// TunedDifficulties.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "game/board/fair/DealDifficulty.h"

namespace game {

// Classic and Travel, by the designed file the level plays (designedFile).
fair::DealDifficulty designedDifficulty(std::int32_t level);
// Hard: every level alike.
fair::DealDifficulty hardDifficulty(std::int32_t level);

// Written by `tslevels difficulty`: entry f − 1 for designed file f, and Hard's.
extern const std::array<fair::DealDifficulty, 200> tunedDesignedDifficulties;
extern const fair::DealDifficulty tunedHardDifficulty;

}  // namespace game
