// Which tiles of a level lie over which, read off the board's picture: a tile is a one-cell square,
// 8 × 8 layers sit half a cell in from 9 × 9 ones, and a square on a higher layer overlapping a square
// below hides part of it. The bot plans with this; whether a tile is free it always asks the board.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/levels/BoardSight.h"

namespace game::levels {

class CoverMap {
public:
    CoverMap() = default;
    explicit CoverMap(const std::vector<TileSight>& tiles);

    // Tiles on higher layers overlapping tile t, whether still on the board or not.
    std::span<const std::int32_t> above(std::int32_t t) const { return span(aboveStart_, above_, t); }
    // Tiles on lower layers that tile t overlaps.
    std::span<const std::int32_t> below(std::int32_t t) const { return span(belowStart_, below_, t); }

private:
    static std::span<const std::int32_t> span(const std::vector<std::int32_t>& start,
                                              const std::vector<std::int32_t>& list, std::int32_t t) {
        const auto from = static_cast<std::size_t>(start[static_cast<std::size_t>(t)]);
        const auto to = static_cast<std::size_t>(start[static_cast<std::size_t>(t) + 1]);
        return {list.data() + from, to - from};
    }

    std::vector<std::int32_t> aboveStart_;
    std::vector<std::int32_t> above_;
    std::vector<std::int32_t> belowStart_;
    std::vector<std::int32_t> below_;
};

}  // namespace game::levels
