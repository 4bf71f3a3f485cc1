// An Unlimited level as the board controller stacks it: three pieces drawn at random (the same piece
// may come up more than once), each turned a quarter turn or not at random, piece k on layers 2k and
// 2k + 1.
#pragma once

#include <vector>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/UnlimitedSpec.h"

namespace game::levels {

class UnlimitedStack {
public:
    UnlimitedStack() = delete;

    // Draws from `pieces` (piece number p is pieces[p − 1]) with the game's random source.
    static ClassicSpec draw(const std::vector<UnlimitedSpec>& pieces);
};

}  // namespace game::levels
