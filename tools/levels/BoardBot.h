// The level bot's player: looks at the board as a player does and picks the next tap (or booster).
//
// It thinks in plans, each ending with three alike vanishing: for every animal, the fewest tiles it
// must take to complete three (the animal's own tiles, and at most `reach` tiles lying on them), checked
// against the seven slots. It plays the first step of the plan that leaves the queue emptiest and
// uncovers the most; with no safe plan it takes the tile that hurts least. Boosters, when allowed, it
// keeps for trouble, as a player does: only when that tile would leave the queue one slot from full
// does it press one. It taps only tiles the board shows as free.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/levels/BoardSight.h"
#include "tools/levels/CoverMap.h"

namespace game::levels {

class BoardBot {
public:
    // How many tiles lying on an animal's tiles the bot looks through: as far as a careful player looks.
    static constexpr std::int32_t carefulReach = 2;
    // A casual player plans only with the tiles that are free now.
    static constexpr std::int32_t casualReach = 0;

    explicit BoardBot(bool useBoosters = false, std::int32_t reach = carefulReach)
        : useBoosters_(useBoosters), reach_(reach) {}

    // A new play: the level's geometry, read once.
    void begin(const BoardSight& sight);
    BotMove choose(const BoardSight& sight);

private:
    static constexpr std::int32_t maxSteps = 3 * carefulReach + 3;
    static constexpr std::size_t animalRoom = 32;

    struct Plan {
        std::array<std::int32_t, maxSteps> steps{};
        std::int32_t length = 0;
        std::int32_t value = 0;
        bool found = false;
    };
    // The tiles to take out of the way for one tile, top layer first.
    struct Clearing {
        std::array<std::int32_t, carefulReach> tiles{};
        std::int32_t count = 0;
    };

    void notice(const BoardSight& sight);
    void group(const BoardSight& sight);
    static std::size_t groupOf(std::int32_t animal, bool free) {
        return 2 * static_cast<std::size_t>(animal) + (free ? 1 : 0);
    }
    std::span<const std::int32_t> tilesOf(std::int32_t animal, bool free) const;
    BotMove decide(const BoardSight& sight);
    void depart(std::int32_t t);
    bool clearingOf(std::int32_t t, Clearing& clearing) const;
    Plan planFor(std::int32_t animal, const BoardSight& sight);
    void weigh(Plan& plan, std::int32_t cost, const BoardSight& sight);
    // The one tile still lying on tile t (which must have exactly one).
    std::int32_t soleCoverOf(std::int32_t t) const;
    // The free tile that hurts least when no plan is safe, and the tiles it would leave waiting.
    struct Guess {
        std::int32_t tile = -1;
        std::int32_t queueAfter = 0;
    };
    Guess leastHarmful(const BoardSight& sight) const;
    bool queueHasPair() const;

    bool useBoosters_;
    std::int32_t reach_;
    BotMove::Kind lastMove_ = BotMove::Kind::Tap;
    CoverMap cover_;
    std::vector<std::uint8_t> present_;
    std::vector<std::int32_t> blockers_;  // tiles still on the board lying on each tile
    std::vector<std::int32_t> inReach_;   // tiles on the board with at most `reach_` tiles on them
    std::array<std::int32_t, animalRoom> waiting_{};  // per animal, tiles in the queue
    std::int32_t queued_ = 0;
    // The tiles in reach in groups, each in reach order: per animal its covered tiles, then its free
    // ones. Group g (see groupOf) stands at grouped_[groupStart_[g]] up to grouped_[groupStart_[g + 1]].
    static constexpr std::size_t groupRoom = 2 * animalRoom;
    std::vector<std::int32_t> grouped_;
    std::array<std::int32_t, groupRoom + 1> groupStart_{};
    std::vector<std::int32_t> uncovers_;  // per tile, the tiles it alone still lies on
};

}  // namespace game::levels
