// An order in which a player could tap the tiles of a board, drawn at random: the order a certified
// deal is dealt along (DealMaker) and its certificate.
#pragma once

#include <cstdint>
#include <vector>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/TileSet.h"

namespace game::fair {

// Every tile not `taken`, each tap a tile free once the tiles before it are gone. A tap takes a random
// free tile, or, for a share of `sweep` percent of the taps, the free tile furthest along a direction
// drawn once for the order (on a tie the lower one), so that the order clears the board from one side
// to the other.
std::vector<std::int32_t> randomTapOrder(const BoardLayout& layout, const TileSet& taken, std::int32_t sweep);

}  // namespace game::fair
