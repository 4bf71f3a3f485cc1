// One square layer of the board as a grid of cells, 9 × 9 or 8 × 8; cell (x, y) is row x, column y.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// Even layers (0, 2, 4) are 9 × 9, odd layers (1, 3, 5) 8 × 8.
constexpr std::int32_t layerSide(std::int32_t layer) {
    return layer % 2 == 0 ? 9 : 8;
}

template <class Cell>
class LayerGrid {
public:
    // Room for the larger layer, so every layer is one flat block without allocation.
    static constexpr std::int32_t maxSide = 9;

    explicit LayerGrid(std::int32_t side) : side_(side) {}

    std::int32_t side() const { return side_; }
    Cell& at(std::int32_t x, std::int32_t y) { return cells_[static_cast<std::size_t>(x * side_ + y)]; }
    const Cell& at(std::int32_t x, std::int32_t y) const {
        return cells_[static_cast<std::size_t>(x * side_ + y)];
    }

private:
    std::int32_t side_;
    std::array<Cell, maxSide * maxSide> cells_{};
};

}  // namespace game
