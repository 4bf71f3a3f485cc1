// The bot's choice of move: plans that end in three alike, weighed by what they leave in the queue.
#include "tools/levels/BoardBot.h"

#include <algorithm>
#include <utility>

namespace game::levels {

namespace {

constexpr std::int32_t slots = 7;
// A tap that leaves this many tiles waiting leaves one slot free: the tap after it loses unless it
// completes a three. That is trouble, and what boosters are kept for.
constexpr std::int32_t dangerousQueue = slots - 1;

// Each tile left waiting weighs most; uncovering tiles and taking few tiles out of the way come next.
std::int32_t planValue(std::int32_t queueAfter, std::int32_t freed, std::int32_t cost) {
    return -10 * queueAfter + 2 * freed - 2 * cost;
}

}  // namespace

void BoardBot::begin(const BoardSight& sight) {
    cover_ = CoverMap(sight.tiles);
    const std::size_t tiles = sight.tiles.size();
    present_.assign(tiles, 1);
    blockers_.assign(tiles, 0);
    inReach_.clear();
    uncovers_.assign(tiles, 0);
    for (std::size_t t = 0; t < tiles; ++t) {
        const auto above = cover_.above(static_cast<std::int32_t>(t));
        blockers_[t] = static_cast<std::int32_t>(above.size());
        if (blockers_[t] <= reach_)
            inReach_.push_back(static_cast<std::int32_t>(t));
        if (blockers_[t] == 1)
            ++uncovers_[static_cast<std::size_t>(above[0])];
    }
    lastMove_ = BotMove::Kind::Tap;
}

void BoardBot::depart(std::int32_t t) {
    present_[static_cast<std::size_t>(t)] = 0;
    const auto at = std::find(inReach_.begin(), inReach_.end(), t);
    if (at != inReach_.end())
        inReach_.erase(at);
    if (blockers_[static_cast<std::size_t>(t)] == 1)
        --uncovers_[static_cast<std::size_t>(soleCoverOf(t))];
    for (std::int32_t lower : cover_.below(t)) {
        const auto l = static_cast<std::size_t>(lower);
        if (!present_[l])
            continue;
        const std::int32_t left = --blockers_[l];
        if (left == reach_)
            inReach_.push_back(lower);
        if (left == 1)
            ++uncovers_[static_cast<std::size_t>(soleCoverOf(lower))];
        else if (left == 0)
            --uncovers_[static_cast<std::size_t>(t)];
    }
}

void BoardBot::notice(const BoardSight& sight) {
    // A tap takes a free tile, which is always in reach; only the auto-match booster takes covered ones.
    if (lastMove_ == BotMove::Kind::Match3) {
        for (std::size_t t = 0; t < sight.tiles.size(); ++t)
            if (present_[t] && sight.tiles[t].animal == 0)
                depart(static_cast<std::int32_t>(t));
    } else {
        for (std::size_t i = 0; i < inReach_.size();) {
            const std::int32_t t = inReach_[i];
            if (sight.tiles[static_cast<std::size_t>(t)].animal == 0)
                depart(t);
            else
                ++i;
        }
    }
    waiting_.fill(0);
    queued_ = 0;
    for (std::int32_t value : sight.queue)
        if (value > 0) {
            ++waiting_[static_cast<std::size_t>(value)];
            ++queued_;
        }
    group(sight);
}

// A counting sort, without a branch on what the tiles hold: the groups are counted, laid end to end,
// then filled in reach order.
void BoardBot::group(const BoardSight& sight) {
    auto groupOfTile = [&](std::int32_t t) {
        const TileSight& tile = sight.tiles[static_cast<std::size_t>(t)];
        return groupOf(tile.animal, tile.free);
    };
    // Only the groups of this level's animals are counted.
    const std::size_t groups = groupOf(sight.animals, true) + 1;
    std::fill_n(groupStart_.begin(), groups + 1, 0);
    for (std::int32_t t : inReach_)
        ++groupStart_[groupOfTile(t) + 1];
    for (std::size_t g = 1; g <= groups; ++g)
        groupStart_[g] += groupStart_[g - 1];
    std::array<std::int32_t, groupRoom> next{};
    std::copy_n(groupStart_.begin(), groups, next.begin());
    grouped_.resize(inReach_.size());
    for (std::int32_t t : inReach_)
        grouped_[static_cast<std::size_t>(next[groupOfTile(t)]++)] = t;
}

std::span<const std::int32_t> BoardBot::tilesOf(std::int32_t animal, bool free) const {
    const std::size_t g = groupOf(animal, free);
    const auto from = static_cast<std::size_t>(groupStart_[g]);
    return {grouped_.data() + from, static_cast<std::size_t>(groupStart_[g + 1]) - from};
}

bool BoardBot::clearingOf(std::int32_t t, Clearing& clearing) const {
    clearing.count = 0;
    auto addAbove = [&](std::int32_t tile) {
        for (std::int32_t upper : cover_.above(tile)) {
            if (!present_[static_cast<std::size_t>(upper)])
                continue;
            const auto end = clearing.tiles.begin() + clearing.count;
            if (std::find(clearing.tiles.begin(), end, upper) != end)
                continue;
            if (clearing.count == reach_)
                return false;
            clearing.tiles[static_cast<std::size_t>(clearing.count++)] = upper;
        }
        return true;
    };
    if (!addAbove(t))
        return false;
    for (std::int32_t i = 0; i < clearing.count; ++i)
        if (!addAbove(clearing.tiles[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

std::int32_t BoardBot::soleCoverOf(std::int32_t t) const {
    for (std::int32_t upper : cover_.above(t))
        if (present_[static_cast<std::size_t>(upper)])
            return upper;
    return -1;
}

BoardBot::Plan BoardBot::planFor(std::int32_t animal, const BoardSight& sight) {
    const std::int32_t need = 3 - waiting_[static_cast<std::size_t>(animal)];
    const std::span<const std::int32_t> freeTiles = tilesOf(animal, true);
    const std::span<const std::int32_t> coveredTiles = tilesOf(animal, false);
    // With more free tiles than needed, those that uncover the most, best first (the lower tile number
    // first among equals); otherwise all of them, in the order they came into reach.
    std::array<std::int32_t, 3> targets{};
    auto ranksBefore = [&](std::int32_t a, std::int32_t b) {
        const std::int32_t ua = uncovers_[static_cast<std::size_t>(a)];
        const std::int32_t ub = uncovers_[static_cast<std::size_t>(b)];
        return ua != ub ? ua > ub : a < b;
    };
    std::int32_t seen = 0;
    for (std::int32_t t : freeTiles) {
        if (++seen <= need) {
            targets[static_cast<std::size_t>(seen - 1)] = t;
            continue;
        }
        if (seen == need + 1)
            std::sort(targets.begin(), targets.begin() + need, ranksBefore);
        std::int32_t at = need - 1;
        if (!ranksBefore(t, targets[static_cast<std::size_t>(at)]))
            continue;
        for (; at > 0 && ranksBefore(t, targets[static_cast<std::size_t>(at - 1)]); --at)
            targets[static_cast<std::size_t>(at)] = targets[static_cast<std::size_t>(at - 1)];
        targets[static_cast<std::size_t>(at)] = t;
    }
    std::int32_t found = std::min(need, seen);
    Plan plan;
    std::int32_t cost = 0;
    // Covered tiles of the animal, the cheapest to uncover first, their covers taken top layer first.
    for (std::int32_t depth = 1; depth <= reach_ && found < need; ++depth)
        for (std::int32_t t : coveredTiles) {
            if (found == need)
                break;
            // The tiles lying on it directly make its clearing at least that deep.
            Clearing clearing;
            if (blockers_[static_cast<std::size_t>(t)] > depth || !clearingOf(t, clearing) ||
                clearing.count != depth)
                continue;
            static_assert(carefulReach <= 2, "one swap puts a clearing in layer order");
            if (clearing.count == 2 &&
                sight.tiles[static_cast<std::size_t>(clearing.tiles[1])].matrix >
                        sight.tiles[static_cast<std::size_t>(clearing.tiles[0])].matrix)
                std::swap(clearing.tiles[0], clearing.tiles[1]);
            for (std::int32_t i = 0; i < clearing.count; ++i) {
                const std::int32_t blocker = clearing.tiles[static_cast<std::size_t>(i)];
                const auto end = plan.steps.begin() + plan.length;
                const auto chosen = targets.begin() + found;
                if (std::find(plan.steps.begin(), end, blocker) == end &&
                    std::find(targets.begin(), chosen, blocker) == chosen) {
                    plan.steps[static_cast<std::size_t>(plan.length++)] = blocker;
                    ++cost;
                }
            }
            targets[static_cast<std::size_t>(found++)] = t;
        }
    if (found < need)
        return {};
    for (std::int32_t i = 0; i < need; ++i)
        plan.steps[static_cast<std::size_t>(plan.length++)] = targets[static_cast<std::size_t>(i)];
    weigh(plan, cost, sight);
    return plan;
}

void BoardBot::weigh(Plan& plan, std::int32_t cost, const BoardSight& sight) {
    std::array<std::int32_t, maxSteps> animals{};
    std::int32_t queued = queued_;
    for (std::int32_t i = 0; i < plan.length; ++i) {
        const std::int32_t animal =
                sight.tiles[static_cast<std::size_t>(plan.steps[static_cast<std::size_t>(i)])].animal;
        animals[static_cast<std::size_t>(i)] = animal;
        // Tiles of this animal waiting now: those in the queue and those this plan has added since
        // its last three vanished. Counted step by step: a copy of the queue counts to add to would
        // cost more than these few comparisons.
        std::int32_t count = waiting_[static_cast<std::size_t>(animal)];
        for (std::int32_t j = 0; j < i; ++j)
            count += animals[static_cast<std::size_t>(j)] == animal;
        ++queued;
        if ((count + 1) % 3 == 0) {
            queued -= 3;
        } else if (queued >= slots) {
            return;
        }
    }
    // Tiles that lie under two tiles of the plan and nothing else are not counted: a fine point.
    std::int32_t freed = 0;
    for (std::int32_t i = 0; i < plan.length; ++i)
        freed += uncovers_[static_cast<std::size_t>(plan.steps[static_cast<std::size_t>(i)])];
    plan.value = planValue(queued, freed, cost);
    plan.found = true;
}

bool BoardBot::queueHasPair() const {
    return std::any_of(waiting_.begin(), waiting_.end(), [](std::int32_t count) { return count >= 2; });
}

BoardBot::Guess BoardBot::leastHarmful(const BoardSight& sight) const {
    constexpr std::int32_t losing = -1000;
    Guess guess;
    std::int32_t chosenValue = 0;
    for (std::int32_t t : inReach_) {
        const TileSight& tile = sight.tiles[static_cast<std::size_t>(t)];
        if (!tile.free)
            continue;
        const std::int32_t waiting = waiting_[static_cast<std::size_t>(tile.animal)];
        const std::int32_t queueAfter = waiting == 2 ? queued_ - 2 : queued_ + 1;
        const std::int32_t value = (queueAfter >= slots ? losing : 0) + (waiting == 1 ? 10 : 0) +
                                   2 * uncovers_[static_cast<std::size_t>(t)];
        if (guess.tile < 0 || value > chosenValue) {
            guess = {t, queueAfter};
            chosenValue = value;
        }
    }
    return guess;
}

BotMove BoardBot::choose(const BoardSight& sight) {
    notice(sight);
    const BotMove move = decide(sight);
    lastMove_ = move.kind;
    return move;
}

// Boosters are for trouble, as a player keeps them: only when no plan completes a three safely and
// the best guess would leave the queue one tile from full (or fill it) does the bot press one:
// auto-match while it can complete a three, else a shuffle for a board that may hold a plan again.
BotMove BoardBot::decide(const BoardSight& sight) {
    Plan best;
    for (std::int32_t animal = 1; animal <= sight.animals; ++animal) {
        if (tilesOf(animal, true).empty() && tilesOf(animal, false).empty())
            continue;
        Plan plan = planFor(animal, sight);
        if (plan.found && (!best.found || plan.value > best.value))
            best = plan;
    }
    if (best.found && sight.tiles[static_cast<std::size_t>(best.steps[0])].free)
        return {BotMove::Kind::Tap, best.steps[0]};
    const Guess guess = leastHarmful(sight);
    if (useBoosters_ && guess.queueAfter >= dangerousQueue) {
        if (sight.match3Left > 0 && queued_ > 0 && (queueHasPair() || queued_ < slots - 1))
            return {BotMove::Kind::Match3, -1};
        if (sight.refreshLeft > 0)
            return {BotMove::Kind::Refresh, -1};
    }
    return {BotMove::Kind::Tap, guess.tile};
}

}  // namespace game::levels
