// The occupied cells of one layer and the reshaping the level generator builds its stacks from.
#include "tools/levels/LayerMask.h"

namespace game::levels {

namespace {

// Holds a layer's occupied cells as bits and derives new masks from them by turning, thinning,
// combining or moving to the other layer size. Cell (x, y), row first, lives at bit x · side + y,
// so (2, 3) is bit 19 on 8 × 8 but 21 on 9 × 9. Reads past the edge through at() count as empty,
// which the neighbour and overlap tests rely on, while set() needs coordinates inside the layer.
// The reshaping methods leave their own mask unchanged and return a new one.
std::size_t bit(std::int32_t side, std::int32_t x, std::int32_t y) {
    return static_cast<std::size_t>(x * side + y);
}

std::int32_t otherSide(std::int32_t side) {
    return side == 9 ? 8 : 9;
}

}  // namespace

LayerMask::LayerMask(std::int32_t side) : side_(side) {}

// Characters past the side are ignored, and a short row leaves its remaining cells empty. Needs at
// most maxSide rows, as the bits are sized for 9 × 9.
LayerMask LayerMask::fromRows(std::initializer_list<std::string_view> rows) {
    LayerMask mask(static_cast<std::int32_t>(rows.size()));
    std::int32_t x = 0;
    for (std::string_view row : rows) {
        for (std::int32_t y = 0; y < mask.side_ && y < static_cast<std::int32_t>(row.size()); ++y)
            mask.set(x, y, row[static_cast<std::size_t>(y)] == 'X');
        ++x;
    }
    return mask;
}

// Undoes the x · side + y numbering, so the list must have been made for the same side: index 19
// is (2, 3) on 8 × 8 but (2, 1) on 9 × 9.
LayerMask LayerMask::fromCells(std::int32_t side, const std::vector<std::int32_t>& cells) {
    LayerMask mask(side);
    for (std::int32_t index : cells)
        mask.set(index / side, index % side, true);
    return mask;
}

bool LayerMask::at(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= side_ || y >= side_)
        return false;
    return bits_[bit(side_, x, y)];
}

void LayerMask::set(std::int32_t x, std::int32_t y, bool occupied) {
    bits_[bit(side_, x, y)] = occupied;
}

std::vector<std::int32_t> LayerMask::cells() const {
    std::vector<std::int32_t> list;
    for (std::int32_t index = 0; index < side_ * side_; ++index)
        if (bits_[static_cast<std::size_t>(index)])
            list.push_back(index);
    return list;
}

// Needs (x, y) inside the layer. On 9 × 9 a quarter turn takes (0, 2) in the top row to (2, 8) in
// the right column, index 26.
std::int32_t LayerMask::image(std::int32_t x, std::int32_t y, Symmetry symmetry) const {
    const std::int32_t last = side_ - 1;
    std::int32_t ix = x;
    std::int32_t iy = y;
    switch (symmetry) {
        case Symmetry::Identity:
            break;
        case Symmetry::MirrorLeftRight:
            iy = last - y;
            break;
        case Symmetry::MirrorTopBottom:
            ix = last - x;
            break;
        case Symmetry::HalfTurn:
            ix = last - x;
            iy = last - y;
            break;
        case Symmetry::QuarterTurn:
            ix = y;
            iy = last - x;
            break;
        case Symmetry::ThreeQuarterTurn:
            ix = last - y;
            iy = x;
            break;
        case Symmetry::MirrorDiagonal:
            ix = y;
            iy = x;
            break;
        case Symmetry::MirrorAntiDiagonal:
            ix = last - y;
            iy = last - x;
            break;
    }
    return ix * side_ + iy;
}

// Each symmetry maps the cells one to one, so every cell of the result is written exactly once.
LayerMask LayerMask::transformed(Symmetry symmetry) const {
    LayerMask result(side_);
    for (std::int32_t x = 0; x < side_; ++x)
        for (std::int32_t y = 0; y < side_; ++y)
            result.bits_[static_cast<std::size_t>(image(x, y, symmetry))] = at(x, y);
    return result;
}

std::int32_t LayerMask::overlappingSet(std::int32_t x, std::int32_t y) const {
    // An 8 × 8 cell lies over the 9 × 9 cells at and below-right of its own indices; a 9 × 9 cell
    // under the 8 × 8 cells at and above-left of its own.
    const std::int32_t shift = side_ == 8 ? -1 : 0;
    return at(x + shift, y + shift) + at(x + shift, y + shift + 1) + at(x + shift + 1, y + shift) +
           at(x + shift + 1, y + shift + 1);
}

// A full 9 × 9 mask gives a full 8 × 8 one, but a full 8 × 8 mask gives only the inner 7 × 7 of a
// 9 × 9 layer, whose border cells overlap at most two cells.
LayerMask LayerMask::within() const {
    LayerMask result(otherSide(side_));
    for (std::int32_t x = 0; x < result.side_; ++x)
        for (std::int32_t y = 0; y < result.side_; ++y)
            result.set(x, y, overlappingSet(x, y) == 4);
    return result;
}

// Set cell (3, 3) on 8 × 8 alone sets (3, 3), (3, 4), (4, 3) and (4, 4) on 9 × 9.
LayerMask LayerMask::touching() const {
    LayerMask result(otherSide(side_));
    for (std::int32_t x = 0; x < result.side_; ++x)
        for (std::int32_t y = 0; y < result.side_; ++y)
            result.set(x, y, overlappingSet(x, y) > 0);
    return result;
}

// A set cell on the border always stays, as its outside neighbour reads as empty. A filled 3 × 3
// block in the open loses only its centre.
LayerMask LayerMask::outline() const {
    LayerMask result(side_);
    for (std::int32_t x = 0; x < side_; ++x)
        for (std::int32_t y = 0; y < side_; ++y)
            result.set(x, y, at(x, y) && !(at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1)));
    return result;
}

// Plain parity survives mirroring on 9 × 9, where y and 8 - y are both odd or both even; on 8 × 8,
// 7 - y flips it, hence the paired pattern.
LayerMask LayerMask::lattice() const {
    LayerMask result(side_);
    for (std::int32_t x = 0; x < side_; ++x)
        for (std::int32_t y = 0; y < side_; ++y) {
            // On 8 × 8, rows and columns 0, 3, 4, 7 (and 1, 2, 5, 6) mirror onto each other.
            const bool keep = side_ == 9 ? (x + y) % 2 == 0
                                         : ((x % 4 == 0 || x % 4 == 3) == (y % 4 == 0 || y % 4 == 3));
            result.set(x, y, at(x, y) && keep);
        }
    return result;
}

// Bits are matched by index, so both masks need the same side to mean the same cells.
LayerMask LayerMask::operator&(const LayerMask& other) const {
    LayerMask result(side_);
    result.bits_ = bits_ & other.bits_;
    return result;
}

LayerMask LayerMask::operator|(const LayerMask& other) const {
    LayerMask result(side_);
    result.bits_ = bits_ | other.bits_;
    return result;
}

// The complement also turns on bits beyond an 8 × 8 layer's 64 cells; the & with this mask clears
// them, so count() stays right.
LayerMask LayerMask::minus(const LayerMask& other) const {
    LayerMask result(side_);
    result.bits_ = bits_ & ~other.bits_;
    return result;
}

}  // namespace game::levels
