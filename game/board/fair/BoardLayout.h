// The tiles of a level and which lie on which, for searching plays without the board model.
//
// Tiles are numbered in the board's creation order: the top layer first, each layer row by row, as
// the fill gives tile i the value arrValue[i] (the tile named "layer_row_column"). A tile is covered
// by every tile of a higher layer that overlaps it: of the same parity on the same cell, of the other
// parity on one of the cells it lies half over.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/board/fair/TileSet.h"
#include "game/board/levels/ClassicSpec.h"

namespace game::fair {

struct TileCell {
    std::int32_t layer = 0;  // 0 (bottom) … 5 (top)
    std::int32_t x = 0;      // row
    std::int32_t y = 0;      // column
};

class BoardLayout {
public:
    // `spec` holds occupied-cell lists, as every played record does.
    explicit BoardLayout(const ClassicSpec& spec);

    std::int32_t tileCount() const { return static_cast<std::int32_t>(cells_.size()); }
    const TileCell& cell(std::int32_t tile) const { return cells_[index(tile)]; }
    // The tiles above that overlap `tile`: it is free once all of them are taken.
    const TileSet& coveredBy(std::int32_t tile) const { return coveredBy_[index(tile)]; }
    // The tiles below that `tile` overlaps, in creation order.
    std::span<const std::int32_t> liesOn(std::int32_t tile) const {
        const auto from = static_cast<std::size_t>(liesOnStart_[index(tile)]);
        const auto to = static_cast<std::size_t>(liesOnStart_[index(tile) + 1]);
        return {liesOn_.data() + from, to - from};
    }
    bool isFree(std::int32_t tile, const TileSet& taken) const { return !coveredBy(tile).reachesOutside(taken); }

private:
    static std::size_t index(std::int32_t tile) { return static_cast<std::size_t>(tile); }

    std::vector<TileCell> cells_;
    std::vector<TileSet> coveredBy_;
    std::vector<std::int32_t> liesOnStart_;
    std::vector<std::int32_t> liesOn_;
};

}  // namespace game::fair
