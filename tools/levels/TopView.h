// How much a board seen from above looks like the picture it was drawn from: the area its tiles cover
// against the picture's area (intersection over union, on a lattice of half cells), times the share of
// the picture's holes and gaps that the board leaves open. A hole filled by a tile hides the eye or the
// space between two legs that made the picture readable, however small its area.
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
