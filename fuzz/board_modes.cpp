// The board-mode table as the command line sees it: the rows' names only. The game's own table
// points at level readers and pictures that would bring the whole game into the fuzz build.
#include "game/board/modes/BoardMode.h"

namespace game {

const std::array<BoardMode, 3>& boardModes() {
    static constexpr std::array<BoardMode, 3> names{{
            {.type = TypeGame::Classic, .name = "Classic"},
            {.type = TypeGame::Travel, .name = "Travel"},
            {.type = TypeGame::Unlimited, .name = "Unlimited"},
    }};
    return names;
}

}  // namespace game
