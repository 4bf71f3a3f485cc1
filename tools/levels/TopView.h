// How much a board seen from above looks like the picture it was drawn from: the area its tiles cover
// against the picture's area (intersection over union, 1 for a perfect likeness). Tiles are one-cell
// squares, 8 × 8 layers half a cell in, so the board is painted on a lattice of half cells.
#pragma once

#include <vector>

#include "tools/levels/LayerMask.h"

namespace game::levels {

class TopView {
public:
    TopView() = delete;

    static double likeness(const LayerMask& picture, const std::vector<LayerMask>& layers);
};

}  // namespace game::levels
