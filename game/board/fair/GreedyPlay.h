// A greedy player, to tell how treacherous a deal is: it looks only at the free tiles and the tiles
// lying under one tile, and always takes what looks best at once. DealMaker deals, of a few certified
// deals, the one this player gets least far in, so that its obvious matches are traps.
#pragma once

#include <cstdint>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/Position.h"

namespace game::fair {

// How many tiles the greedy player takes from `from` before its tray fills: every tile left on the
// board when it clears it. Its tap, of the free tiles, the first of: one that completes a three; one
// whose animal waits once with another tile of it free; one of three free tiles alike; one that
// uncovers a tile whose animal then has a three within reach, unless it leaves six waiting; one whose
// animal waits; any other. Among equals the one that uncovers most, then the first in creation order.
// A tap that fills the tray it takes only when no other is left. The play stops once it has taken
// `atMost` tiles, and then answers `atMost`.
std::int32_t greedyReach(const BoardLayout& layout, const Position& from, std::int32_t atMost);

}  // namespace game::fair
