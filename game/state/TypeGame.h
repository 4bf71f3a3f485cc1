// The board mode that the home screen picks before it loads the board scene. What each mode plays is
// its row in the table of board modes (game/board/modes/BoardMode.h).
#pragma once

#include <cstdint>

namespace game {

enum class TypeGame : std::int32_t {
    None = 0,  // no board mode chosen
    Classic = 1,
    Unlimited = 2,
    Travel = 3,
    Daily = 4,  // the daily deal: one board a day, the same for every player
};

}  // namespace game
