// The board-mode table as the command line sees it: the rows' names, and which rows count levels. The game's
// own table points at level readers and pictures that would bring the whole game into the fuzz build.
#include "game/board/modes/BoardMode.h"

namespace game {

const std::array<BoardMode, 4>& boardModes() {
    static constexpr std::array<BoardMode, 4> names{{
            {.type = TypeGame::Classic, .name = "Classic", .counter = &DataSpec::levelClassic},
            {.type = TypeGame::Travel, .name = "Travel", .counter = &DataSpec::levelTravel},
            {.type = TypeGame::Unlimited, .name = "Unlimited", .counter = &DataSpec::levelUnlimited},
            {.type = TypeGame::Daily, .name = "Daily"},
    }};
    return names;
}

}  // namespace game
