// The quarter turn clockwise that both level records apply to their layers, one layer at a time.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

class LayerTurn {
public:
    LayerTurn() = delete;

    using Grid2D = std::vector<std::vector<std::int32_t>>;

    // The listed cells marked 1, all others 0. Only a strictly ascending list is read whole: the walk
    // compares each cell with the next entry only.
    static Grid2D toArray2D(const std::vector<std::int32_t>& arr, std::int32_t length);
    // In place: rows reversed, then transposed, so new[r][c] = old[length − 1 − c][r].
    static void toClockwise90Degrees(Grid2D& arr2D, std::int32_t length);
    // An occupied-cell list of a layer of side `length`, turned a quarter turn clockwise.
    static std::vector<std::int32_t> turned(const std::vector<std::int32_t>& arr, std::int32_t length);
};

}  // namespace game
