// The cover relation worked out from the tiles' squares: in half-cell units a 9 × 9 cell (x, y) spans
// [2x, 2x + 2] × [2y, 2y + 2], an 8 × 8 cell the same shifted by one, and two tiles overlap when their
// squares share more than an edge, that is when both offsets are below 2.
#include "game/board/fair/BoardLayout.h"

#include <array>
#include <cstdlib>

#include "game/board/levels/LayerGrid.h"

namespace game::fair {

namespace {

constexpr std::int32_t noTile = -1;

using TileGrid = LayerGrid<std::int32_t>;

std::int32_t halfCells(std::int32_t layer, std::int32_t cellIndex) {
    return 2 * cellIndex + (layer % 2);
}

bool overlap(const TileCell& a, const TileCell& b) {
    return std::abs(halfCells(a.layer, a.x) - halfCells(b.layer, b.x)) < 2 &&
           std::abs(halfCells(a.layer, a.y) - halfCells(b.layer, b.y)) < 2;
}

}  // namespace

BoardLayout::BoardLayout(const ClassicSpec& spec) {
    std::array<TileGrid, ClassicSpec::layerCount> grids{TileGrid{9}, TileGrid{8}, TileGrid{9},
                                                        TileGrid{8}, TileGrid{9}, TileGrid{8}};
    for (std::int32_t k = ClassicSpec::layerCount - 1; k >= 0; --k) {
        TileGrid& grid = grids[static_cast<std::size_t>(k)];
        for (std::int32_t x = 0; x < grid.side(); ++x)
            for (std::int32_t y = 0; y < grid.side(); ++y)
                grid.at(x, y) = noTile;
        for (std::int32_t cellIndex : spec.layer(k)) {
            const TileCell cell{k, cellIndex / grid.side(), cellIndex % grid.side()};
            grid.at(cell.x, cell.y) = tileCount();
            cells_.push_back(cell);
        }
    }
    coveredBy_.resize(cells_.size());
    std::vector<std::vector<std::int32_t>> below(cells_.size());
    for (std::int32_t tile = 0; tile < tileCount(); ++tile) {
        const TileCell& low = cells_[index(tile)];
        for (std::int32_t k = low.layer + 1; k < ClassicSpec::layerCount; ++k) {
            const TileGrid& grid = grids[static_cast<std::size_t>(k)];
            // An overlapping cell lies at most one row and one column away, whichever the parity.
            for (std::int32_t x = low.x - 1; x <= low.x + 1; ++x)
                for (std::int32_t y = low.y - 1; y <= low.y + 1; ++y) {
                    if (x < 0 || y < 0 || x >= grid.side() || y >= grid.side())
                        continue;
                    const std::int32_t high = grid.at(x, y);
                    if (high == noTile || !overlap(low, cells_[index(high)]))
                        continue;
                    coveredBy_[index(tile)].set(high);
                    below[index(high)].push_back(tile);
                }
        }
    }
    liesOnStart_.push_back(0);
    for (const std::vector<std::int32_t>& tiles : below) {
        liesOn_.insert(liesOn_.end(), tiles.begin(), tiles.end());
        liesOnStart_.push_back(static_cast<std::int32_t>(liesOn_.size()));
    }
}

}  // namespace game::fair
