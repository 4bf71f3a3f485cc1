// The deal difficulties the level tool chooses among, easiest first, each step harder than the one
// before (docs/levels.md measures them): the tray cap grows from two to six; then the share of the
// certificate's taps that sweep the board grows by tenths to 60 %, where a sweep's share stops telling
// much; there the deal becomes the one of two that a greedy player gets least far in, and the sweep
// grows on to all taps; then the deal is the worst of three, and of four.
#pragma once

#include <cstddef>
#include <vector>

#include "game/board/fair/DealDifficulty.h"

namespace game::levels {

class DifficultyLadder {
public:
    DifficultyLadder() = delete;

    static const std::vector<fair::DealDifficulty>& steps();
};

}  // namespace game::levels
