// How an Unlimited level is put together from its three pieces, for the board controller and the
// level bot alike.
#pragma once

#include <array>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/UnlimitedSpec.h"

namespace game {

// Turns each piece a quarter turn or not (GameStatic::randomTrueFalse, in order), then stacks piece k
// on layers 2k and 2k + 1; the level's tile count is the sum of the pieces'.
ClassicSpec stackPieces(std::array<UnlimitedSpec, 3> pieces);

}  // namespace game
