// The named pictures (animals, hearts, stars, flowers, letters, spirals, frames…) that the level
// generator stacks into boards.
#pragma once

#include <string_view>
#include <vector>

#include "tools/levels/LayerMask.h"

namespace game::levels {

struct Shape {
    std::string_view name;
    LayerMask picture;  // 9 × 9
};

class ShapeBook {
public:
    ShapeBook() = delete;

    static const std::vector<Shape>& shapes();
};

}  // namespace game::levels
