// How a board's layers grow out of one picture, bottom layer first: a base drawn from the picture, then
// one step per layer above it. Every layer is kept inside the picture (an 8 × 8 layer holds only cells
// lying wholly on it), so the board seen from above shows the picture with its holes and gaps, and every
// step keeps the picture's mirrors and turns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/LayerMask.h"

namespace game::levels {

struct StackRecipe {
    enum class Base {
        Shape,    // the whole picture
        Ring,     // its outline
        Lattice,  // every other cell of it
        Core,     // the picture shrunk by a whole cell
        Pillars,  // cells two apart (odd rows and columns): each becomes the foot of a column
    };
    enum class Step {
        Cover,    // over the whole layer below and half a cell beyond, as far as the picture reaches
        Inner,    // on the layer below, half a cell in from its edges: the edges below peek out
        Repeat,   // the same cells as two layers down, straight above them
        Sparse,   // every other cell of a cover: the layer below shows between
        Shape,    // the picture again
        Blocks,   // a cover cut into tiles that each lie on their own square of four below
        Outline,  // the picture's outline: a frame that shows the picture over whatever lies inside
    };

    Base base = Base::Shape;
    std::vector<Step> steps;  // one per layer above the first

    std::int32_t layers() const { return static_cast<std::int32_t>(steps.size()) + 1; }
    // Layer 0 first; empty layers are kept in their place.
    std::vector<LayerMask> build(const LayerMask& picture) const;
    // A short name for logs and the report, e.g. "ring+cover/inner".
    std::string text() const;
};

}  // namespace game::levels
