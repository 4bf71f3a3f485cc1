// The quarter turn of one layer: list to grid, turn the grid, grid back to an ascending list.
#include "game/board/levels/LayerTurn.h"

#include <utility>

namespace game {

LayerTurn::Grid2D LayerTurn::toArray2D(const std::vector<std::int32_t>& arr, std::int32_t length) {
    Grid2D grid(static_cast<std::size_t>(length),
                std::vector<std::int32_t>(static_cast<std::size_t>(length)));
    std::size_t p = 0;
    for (std::int32_t x = 0; x < length; ++x)
        for (std::int32_t y = 0; y < length; ++y) {
            // p moves on only at a match, so an entry that is out of order blocks itself and the
            // rest: {5, 3} marks cell 5, then waits for a 3 already passed.
            bool listed = p < arr.size() && arr[p] == x * length + y;
            grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = listed ? 1 : 0;
            if (listed)
                ++p;
        }
    return grid;
}

void LayerTurn::toClockwise90Degrees(Grid2D& arr2D, std::int32_t length) {
    const auto n = static_cast<std::size_t>(length);
    // With n = 9, rows 0 to 3 trade places with 8 to 5 and row 4 stays.
    for (std::size_t i = 0; i < n / 2; ++i)
        std::swap(arr2D[i], arr2D[n - 1 - i]);
    // j starts past i so that each pair is swapped once; a second swap would undo the first. Cell
    // (0, 0) of nine rows, now in row 8, ends at (0, 8).
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            std::swap(arr2D[i][j], arr2D[j][i]);
}

std::vector<std::int32_t> LayerTurn::turned(const std::vector<std::int32_t>& arr, std::int32_t length) {
    Grid2D grid = toArray2D(arr, length);
    toClockwise90Degrees(grid, length);
    std::vector<std::int32_t> list;
    list.reserve(arr.size());
    // Scanning row by row makes the new list ascending again, as toArray2D and createTiles need.
    for (std::int32_t x = 0; x < length; ++x)
        for (std::int32_t y = 0; y < length; ++y)
            if (grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] > 0)
                list.push_back(x * length + y);
    return list;
}

}  // namespace game
