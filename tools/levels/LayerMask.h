// The cells of one board layer that hold a tile, as the level generator draws and reshapes them.
//
// A 9 × 9 layer's cell (x, y) sits at (2x, 2y) in half-cell units, an 8 × 8 layer's at (2x + 1, 2y + 1);
// a cell of one size overlaps the (up to) four cells of the other size whose centres are one half-cell
// away in both directions. The generator uses this to grow or shrink a picture from layer to layer.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace game::levels {

// The mirrors and turns of a square layer about its centre, which 9 × 9 and 8 × 8 layers share.
enum class Symmetry {
    Identity,
    MirrorLeftRight,
    MirrorTopBottom,
    HalfTurn,
    QuarterTurn,       // clockwise
    ThreeQuarterTurn,  // clockwise
    MirrorDiagonal,    // row and column swapped
    MirrorAntiDiagonal,
};

class LayerMask {
public:
    static constexpr std::int32_t maxSide = 9;

    explicit LayerMask(std::int32_t side);
    // One string per row, top row first; 'X' marks a tile. The row count is the side.
    static LayerMask fromRows(std::initializer_list<std::string_view> rows);
    static LayerMask fromCells(std::int32_t side, const std::vector<std::int32_t>& cells);

    std::int32_t side() const { return side_; }
    // False outside the layer.
    bool at(std::int32_t x, std::int32_t y) const;
    void set(std::int32_t x, std::int32_t y, bool occupied);
    std::int32_t count() const { return static_cast<std::int32_t>(bits_.count()); }
    bool empty() const { return bits_.none(); }
    // The occupied-cell list of the level files: indices x · side + y, ascending.
    std::vector<std::int32_t> cells() const;

    static constexpr std::array<Symmetry, 8> symmetries{
            Symmetry::Identity,       Symmetry::MirrorLeftRight,   Symmetry::MirrorTopBottom,
            Symmetry::HalfTurn,       Symmetry::QuarterTurn,       Symmetry::ThreeQuarterTurn,
            Symmetry::MirrorDiagonal, Symmetry::MirrorAntiDiagonal};
    // Where cell (x, y) goes under the symmetry, as a cell index.
    std::int32_t image(std::int32_t x, std::int32_t y, Symmetry symmetry) const;
    LayerMask transformed(Symmetry symmetry) const;

    // Cells of the other size that lie wholly on this mask (all four cells below them are set).
    LayerMask within() const;
    // Cells of the other size that overlap at least one cell of this mask.
    LayerMask touching() const;
    // Set cells with an unset or missing neighbour to their left, right, top or bottom.
    LayerMask outline() const;
    // About every other set cell, in a checker pattern that keeps every mirror and turn of the picture:
    // single cells on a 9 × 9 layer, cells in pairs on an 8 × 8 layer (which has no centre cell).
    LayerMask lattice() const;

    LayerMask operator&(const LayerMask& other) const;
    LayerMask operator|(const LayerMask& other) const;
    // Set here and not in `other`.
    LayerMask minus(const LayerMask& other) const;

    friend bool operator==(const LayerMask&, const LayerMask&) = default;

private:
    // How many cells of this layer that overlap cell (x, y) of a layer of the other size are set.
    std::int32_t overlappingSet(std::int32_t x, std::int32_t y) const;

    std::int32_t side_;
    std::bitset<maxSide * maxSide> bits_;
};

}  // namespace game::levels
