// A point of a play: which tiles have left the board, the animal of every tile and what waits in the
// tray. Without boosters the tray follows from the taken tiles (per animal, the number taken modulo 3
// waits); it is kept apart so that a position can be read off a live board after boosters too.
//
// From the board model: `taken` holds the tiles whose value cell is 0, `values` the value cells of the
// others, and `tray` the occupied queue slots.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/board/fair/TileSet.h"

namespace game::fair {

struct Position {
    TileSet taken;
    std::vector<std::int32_t>
            values;  // per tile in creation order, animals 1 … n; read for tiles on the board
    std::vector<std::int32_t> tray;  // the animals waiting, in any order, none more than twice

    // The start of a deal: every tile on the board, the tray empty.
    static Position start(std::vector<std::int32_t> values);
    // After `taps` from the start of a deal, played without a loss.
    static Position afterTaps(std::vector<std::int32_t> values, std::span<const std::int32_t> taps);

    // A tap of a tile on the board: it leaves the board, joins the tray and completes a three there
    // when two of its animal wait. Whether it was free is the caller's affair.
    void tap(std::int32_t tile);
};

// The same tiles on the board with the same animals, and the same animals waiting.
bool operator==(const Position& a, const Position& b);

}  // namespace game::fair
