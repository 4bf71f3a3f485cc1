// Measures a level: the bot plays it over many deals, each dealt afresh as the game deals it, and the
// wins are counted. Deals follow from the seed, so a measurement can be repeated exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "game/board/fair/DealDifficulty.h"
#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/UnlimitedSpec.h"
#include "game/state/TypeGame.h"
#include "tools/levels/BoardBot.h"
#include "tools/levels/BotTable.h"
#include "tools/levels/WinRate.h"

namespace game::levels {

class LevelTrial {
public:
    // `reach`: how far the bot looks through the tiles lying on an animal (see BoardBot).
    explicit LevelTrial(BotTable& table, std::int32_t reach = BoardBot::carefulReach)
        : table_(table), reach_(reach) {}

    // How hard the game deals level `level` of `mode` (its row's dealDifficulty); Hard deals every
    // level alike.
    static fair::DealDifficulty dealtAs(TypeGame mode, std::int32_t level);
    static fair::DealDifficulty dealtAsHard();

    // One deal of `spec` in `mode` at `difficulty`, played to its end; true when the bot cleared the board.
    bool playOnce(const ClassicSpec& spec, TypeGame mode, const fair::DealDifficulty& difficulty,
                  bool boosters);
    WinRate measure(const ClassicSpec& spec, TypeGame mode, const fair::DealDifficulty& difficulty,
                    std::int32_t deals, std::uint64_t seed, bool boosters);
    // Every deal stacks three random pieces first, as an Unlimited level does, and is dealt as Hard is.
    WinRate measureUnlimited(const std::vector<UnlimitedSpec>& pieces, std::int32_t deals, std::uint64_t seed,
                             bool boosters);

private:
    BotTable& table_;
    std::int32_t reach_;
};

}  // namespace game::levels
