// The overlaps of a level's tiles, found on a half-cell lattice: a tile's centre is at (2x, 2y) on a
// 9 × 9 layer and at (2x + 1, 2y + 1) on an 8 × 8 one, and two one-cell squares overlap when their
// centres are less than one cell (two half-cells) apart in both directions.
#include "tools/levels/CoverMap.h"

#include <array>

namespace game::levels {

namespace {

constexpr std::int32_t layers = 6;
constexpr std::int32_t lattice = 17;

struct Lattice {
    std::array<std::int32_t, layers * lattice * lattice> tile;

    Lattice() { tile.fill(-1); }
    std::int32_t& at(std::int32_t layer, std::int32_t u, std::int32_t v) {
        return tile[static_cast<std::size_t>((layer * lattice + u) * lattice + v)];
    }
    std::int32_t find(std::int32_t layer, std::int32_t u, std::int32_t v) {
        if (u < 0 || v < 0 || u >= lattice || v >= lattice)
            return -1;
        return at(layer, u, v);
    }
};

std::int32_t centre(const TileSight& tile, std::int32_t index) {
    return 2 * index + tile.matrix % 2;
}

// Calls visit(lower, upper) for every overlapping pair, the upper tile on a higher layer.
template <class Visit>
void forEachOverlap(const std::vector<TileSight>& tiles, Visit visit) {
    Lattice lattice;
    for (std::size_t t = 0; t < tiles.size(); ++t)
        lattice.at(tiles[t].matrix, centre(tiles[t], tiles[t].x), centre(tiles[t], tiles[t].y)) =
                static_cast<std::int32_t>(t);
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        const TileSight& tile = tiles[t];
        const std::int32_t u = centre(tile, tile.x);
        const std::int32_t v = centre(tile, tile.y);
        for (std::int32_t layer = tile.matrix + 1; layer < layers; ++layer)
            for (std::int32_t du = -1; du <= 1; ++du)
                for (std::int32_t dv = -1; dv <= 1; ++dv) {
                    const std::int32_t upper = lattice.find(layer, u + du, v + dv);
                    if (upper >= 0)
                        visit(static_cast<std::int32_t>(t), upper);
                }
    }
}

// Lists in compressed rows: entries of tile t at list[start[t]] … list[start[t + 1] − 1].
void compress(std::vector<std::int32_t>& start, std::vector<std::int32_t>& list, std::size_t tiles) {
    std::int32_t total = 0;
    for (std::size_t t = 0; t < tiles; ++t) {
        const std::int32_t count = start[t];
        start[t] = total;
        total += count;
    }
    start[tiles] = total;
    list.assign(static_cast<std::size_t>(total), -1);
}

}  // namespace

CoverMap::CoverMap(const std::vector<TileSight>& tiles)
    : aboveStart_(tiles.size() + 1, 0), belowStart_(tiles.size() + 1, 0) {
    struct Overlap {
        std::int32_t lower;
        std::int32_t upper;
    };
    std::vector<Overlap> overlaps;
    forEachOverlap(tiles, [&](std::int32_t lower, std::int32_t upper) {
        overlaps.push_back({lower, upper});
        ++aboveStart_[static_cast<std::size_t>(lower)];
        ++belowStart_[static_cast<std::size_t>(upper)];
    });
    compress(aboveStart_, above_, tiles.size());
    compress(belowStart_, below_, tiles.size());
    std::vector<std::int32_t> aboveFill(aboveStart_.begin(), aboveStart_.end() - 1);
    std::vector<std::int32_t> belowFill(belowStart_.begin(), belowStart_.end() - 1);
    for (const Overlap& overlap : overlaps) {
        above_[static_cast<std::size_t>(aboveFill[static_cast<std::size_t>(overlap.lower)]++)] =
                overlap.upper;
        below_[static_cast<std::size_t>(belowFill[static_cast<std::size_t>(overlap.upper)]++)] =
                overlap.lower;
    }
}

}  // namespace game::levels
