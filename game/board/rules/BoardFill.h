// Fills the board for a level the way the board controller does it, so the controller, the tests
// and the level bot share one copy: the animal values dealt in threes, and one tile per listed cell
// created from the top layer down (a tile's set-up asks about the layers above it).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/board/levels/ClassicSpec.h"
#include "platform/objects.h"
#include "platform/resources.h"

namespace game {

class BoardFill {
public:
    BoardFill() = delete;

    using Panels = std::array<engine::Object*, ClassicSpec::layerCount>;

    // The animals of a level, one per tile: MatrixStatic::arrValueDefault laid out again and again.
    // The pool must exist (MatrixStatic::randomAnimalDifferent).
    static std::vector<std::int32_t> pool(std::int32_t lengthUnit);
    // The plain deal: the pool shuffled with GameStatic::sortRandomInt.
    static std::vector<std::int32_t> dealValues(std::int32_t lengthUnit);

    // "3_4_5" for the tile of layer 3, row 4, column 5.
    static std::string tileName(std::int32_t matrix, std::int32_t x, std::int32_t y);

    // For each layer from 5 down to 0 that MatrixStatic::lengthUnitsAllMatrix counts, row by row:
    // a listed cell gets a tile from `unitPrefab` under its layer's panel, stored in the model with
    // the next value of `arrValue`, named "layer_row_column" and set up with the picture of its
    // animal (arrSriteNeed[value − 1]); any other cell gets a placeholder from `prefabEmpty`, which
    // may be an empty template when there is no layout to keep. A null panel makes root objects.
    // Each filled panel's grid is laid out at once and then frozen, and its tiles remember their cells.
    static void createTiles(const ClassicSpec& spec, const std::vector<std::int32_t>& arrValue,
                            const std::vector<engine::Sprite>& arrSriteNeed,
                            const engine::Template& unitPrefab, const engine::Template& prefabEmpty,
                            const Panels& panelMatrix);
};

}  // namespace game
