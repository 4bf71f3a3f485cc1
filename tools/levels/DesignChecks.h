// What every designed level and piece must be: playable by the board's own test of a level file
// (cell lists ascending and inside their layers, lengthUnit their sum and a multiple of 3), large
// enough that each of its animals comes at least three times, and symmetric.
#pragma once

#include <cstdint>
#include <vector>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/UnlimitedSpec.h"
#include "tools/levels/LayerMask.h"

namespace game::levels {

class DesignChecks {
public:
    DesignChecks() = delete;

    // Ten animals at most (Travel), three of each.
    static constexpr std::int32_t fewestClassicTiles = 30;
    // Three pieces deal 16 or 17 animals: 18 tiles each give 54 ≥ 3 × 17.
    static constexpr std::int32_t fewestPieceTiles = 18;

    static bool isValidClassic(const ClassicSpec& spec);
    static bool isValidPiece(const UnlimitedSpec& piece);

    // The six layers as masks, layer 0 first; the lists must lie inside their layers.
    static std::vector<LayerMask> masksOf(const ClassicSpec& spec);
    static ClassicSpec specOf(const std::vector<LayerMask>& layers);
    static ClassicSpec asLevel(const UnlimitedSpec& piece);
};

}  // namespace game::levels
