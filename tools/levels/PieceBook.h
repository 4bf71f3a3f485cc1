// The Unlimited pieces' designs: each picture of the shape book drawn small, on the central 5 × 5 cells
// of a 9 × 9 layer, under an 8 × 8 layer on the central cells that covers it all. Three random pieces
// then stack into one deep tower whichever are drawn and however they are turned, which is what makes
// sixteen or seventeen animals hard: spread out, the stacks would show most of their tiles at once.
#pragma once

#include <string>
#include <vector>

#include "game/board/levels/UnlimitedSpec.h"
#include "tools/levels/LayerMask.h"
#include "tools/levels/ShapeBook.h"

namespace game::levels {

struct PieceDesign {
    std::string shape;
    std::string cover;  // how the upper layer is made
    LayerMask lower{9};
    LayerMask upper{8};

    UnlimitedSpec piece() const;
};

class PieceBook {
public:
    PieceBook() = delete;

    // The small form of a picture: every other row and column of it, on the central 5 × 5 cells.
    static LayerMask small(const LayerMask& picture);
    // Every valid design of a picture (at least 18 tiles, a multiple of 3, symmetric), one per cover.
    static std::vector<PieceDesign> designs(const Shape& shape);
};

}  // namespace game::levels
