// Painting tiles on the half-cell lattice: a 9 × 9 cell (x, y) covers half cells 2x … 2x + 1, an
// 8 × 8 cell (x, y) covers 2x + 1 … 2x + 2, in both directions.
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

}  // namespace

double TopView::likeness(const LayerMask& picture, const std::vector<LayerMask>& layers) {
    Painting drawn;
    paint(drawn, picture);
    Painting board;
    for (const LayerMask& layer : layers)
        paint(board, layer);
    const auto both = (drawn & board).count();
    const auto either = (drawn | board).count();
    return either == 0 ? 0 : static_cast<double>(both) / static_cast<double>(either);
}

}  // namespace game::levels
