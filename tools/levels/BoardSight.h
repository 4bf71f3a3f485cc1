// What the bot knows of a board in play, all of it what a player sees: every tile of the level with
// its animal (0 once it has left the board) and whether it is free to tap, the seven queue slots, and
// the boosters still usable. The tiles keep their places in the list for the whole play.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace game::levels {

struct TileSight {
    std::int32_t matrix = 0;  // layer 0 (bottom) … 5 (top)
    std::int32_t x = 0;       // row
    std::int32_t y = 0;       // column
    std::int32_t animal = 0;
    bool free = false;
};

struct BoardSight {
    std::vector<TileSight> tiles;
    std::array<std::int32_t, 7> queue{};  // 0 = empty slot
    std::int32_t animals = 0;             // different animals dealt in this level
    std::int32_t match3Left = 0;
    std::int32_t refreshLeft = 0;
};

// One action of the bot: tap a tile (its place in BoardSight::tiles) or press a booster.
struct BotMove {
    enum class Kind { Tap, Match3, Refresh };
    Kind kind = Kind::Tap;
    std::int32_t tile = -1;
};

}  // namespace game::levels
