// Painting tiles on the half-cell lattice: a 9 × 9 cell (x, y) covers half cells 2x … 2x + 1, an
// 8 × 8 cell (x, y) covers 2x + 1 … 2x + 2, in both directions. A gap of the picture is an empty cell
// with picture cells on both sides of it in its row or its column; it stays open while no more than
// half of it is covered (the half-cell overhang along an edge covers half, a hole under an 8 × 8
// layer is covered whole).
#include "tools/levels/TopView.h"

#include <bitset>
#include <cstdint>

namespace game::levels {

namespace {

constexpr std::int32_t halves = 18;
using Painting = std::bitset<halves * halves>;

void paint(Painting& painting, const LayerMask& layer) {
    const std::int32_t shift = layer.side() == 8 ? 1 : 0;
    for (std::int32_t index : layer.cells()) {
        const std::int32_t u = 2 * (index / layer.side()) + shift;
        const std::int32_t v = 2 * (index % layer.side()) + shift;
        for (std::int32_t du = 0; du < 2; ++du)
            for (std::int32_t dv = 0; dv < 2; ++dv)
                painting[static_cast<std::size_t>((u + du) * halves + v + dv)] = true;
    }
}

std::int32_t coveredQuarters(const Painting& painting, std::int32_t x, std::int32_t y) {
    std::int32_t quarters = 0;
    for (std::int32_t du = 0; du < 2; ++du)
        for (std::int32_t dv = 0; dv < 2; ++dv)
            quarters += painting[static_cast<std::size_t>((2 * x + du) * halves + 2 * y + dv)];
    return quarters;
}

// Whether the picture has a cell somewhere from (x, y) on in direction (dx, dy), the cell itself excluded.
bool pictureAlong(const LayerMask& picture, std::int32_t x, std::int32_t y, std::int32_t dx,
                  std::int32_t dy) {
    for (x += dx, y += dy; x >= 0 && y >= 0 && x < picture.side() && y < picture.side(); x += dx, y += dy)
        if (picture.at(x, y))
            return true;
    return false;
}

bool isGap(const LayerMask& picture, std::int32_t x, std::int32_t y) {
    return !picture.at(x, y) && ((pictureAlong(picture, x, y, 0, -1) && pictureAlong(picture, x, y, 0, 1)) ||
                                 (pictureAlong(picture, x, y, -1, 0) && pictureAlong(picture, x, y, 1, 0)));
}

// The share of the picture's gaps that the board leaves open; 1 for a picture without gaps.
double openGaps(const LayerMask& picture, const Painting& board) {
    std::int32_t gaps = 0;
    std::int32_t open = 0;
    for (std::int32_t x = 0; x < picture.side(); ++x)
        for (std::int32_t y = 0; y < picture.side(); ++y)
            if (isGap(picture, x, y)) {
                ++gaps;
                open += coveredQuarters(board, x, y) <= 2;
            }
    return gaps == 0 ? 1 : static_cast<double>(open) / static_cast<double>(gaps);
}

}  // namespace

double TopView::likeness(const LayerMask& picture, const std::vector<LayerMask>& layers) {
    Painting drawn;
    paint(drawn, picture);
    Painting board;
    for (const LayerMask& layer : layers)
        paint(board, layer);
    const auto both = (drawn & board).count();
    const auto either = (drawn | board).count();
    if (either == 0)
        return 0;
    return static_cast<double>(both) / static_cast<double>(either) * openGaps(picture, board);
}

}  // namespace game::levels
