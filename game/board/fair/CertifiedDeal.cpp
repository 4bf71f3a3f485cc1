// A tap order first, then the animals along it.
//
// Along the order the tray holds animals waiting once or twice. A tap may finish a pair (always), add
// to a single (if the tray stays within the cap) or open a three of an animal not waiting (if the tray
// stays within the cap and, should it then be at the cap, a pair is waiting to be finished next). The
// animals left come in a shuffled order and each tap takes the first of them it may. So after every
// tap the tray is below the cap or holds a pair, which means there is always a next animal, and every
// three is finished because the animals left are exactly those that finish the tray's threes and make
// whole ones.
#include "game/board/fair/CertifiedDeal.h"

#include <algorithm>

#include "game/board/fair/GreedyPlay.h"
#include "game/board/fair/Slot.h"
#include "game/board/fair/TapOrder.h"
#include "platform/random.h"

namespace game::fair {

namespace {

class TrayAlongOrder {
public:
    // `tray`: the animals waiting at the start; `left`: the animals of the tiles to deal.
    TrayAlongOrder(std::span<const std::int32_t> tray, std::vector<std::int32_t> left, std::int32_t cap)
        : left_(std::move(left)), cap_(cap) {
        std::int32_t animals = 1;
        for (std::int32_t animal : left_)
            animals = std::max(animals, animal + 1);
        for (std::int32_t animal : tray)
            animals = std::max(animals, animal + 1);
        waiting_.assign(slot(animals), 0);
        for (std::int32_t animal : tray)
            wait(animal);
        for (std::size_t i = left_.size(); i > 1; --i)
            std::swap(left_[i - 1], left_[slot(engine::random::range(0, static_cast<int>(i)))]);
    }

    // The animal of the next tap of the order.
    std::int32_t next() {
        const auto allowed =
                std::find_if(left_.begin(), left_.end(), [this](std::int32_t a) { return mayTake(a); });
        const std::int32_t animal = *allowed;
        left_.erase(allowed);
        wait(animal);
        return animal;
    }

private:
    bool mayTake(std::int32_t animal) const {
        switch (waiting_[slot(animal)]) {
            case 2:
                return true;
            case 1:
                return fill_ < cap_;
            default:
                return fill_ + 1 < cap_ || (fill_ + 1 == cap_ && pairs_ > 0);
        }
    }

    // One more tile of `animal` in the tray; the third of a three takes all three away.
    void wait(std::int32_t animal) {
        std::int32_t& waiting = waiting_[slot(animal)];
        if (waiting == 2) {
            waiting = 0;
            fill_ -= 2;
            --pairs_;
            return;
        }
        pairs_ += waiting == 1;
        ++waiting;
        ++fill_;
    }

    std::vector<std::int32_t> left_;
    std::vector<std::int32_t> waiting_;  // per animal, 0 … 2
    std::int32_t cap_;
    std::int32_t fill_ = 0;
    std::int32_t pairs_ = 0;
};

// Along a random tap order from `from`, the tray starting as `from` has it, the animals left being
// `left`.
CertifiedDeal dealAlong(const BoardLayout& layout, const Position& from,
                        const std::vector<std::int32_t>& left, std::int32_t cap, std::int32_t sweep) {
    CertifiedDeal deal{from.values, randomTapOrder(layout, from.taken, sweep)};
    TrayAlongOrder tray(from.tray, left, cap);
    for (std::int32_t tile : deal.certificate)
        deal.values[slot(tile)] = tray.next();
    return deal;
}

// Of the candidates, the deal the greedy player gets least far in.
CertifiedDeal hardestAlong(const BoardLayout& layout, const Position& from,
                           const std::vector<std::int32_t>& left, std::int32_t cap,
                           const DealDifficulty& difficulty) {
    const std::int32_t sweep = std::clamp(difficulty.sweep, 0, DealDifficulty::mostSweep);
    const std::int32_t candidates = std::clamp(difficulty.candidates, 1, DealDifficulty::mostCandidates);
    CertifiedDeal chosen = dealAlong(layout, from, left, cap, sweep);
    if (candidates == 1)
        return chosen;
    const auto tiles = static_cast<std::int32_t>(left.size());
    std::int32_t chosenReach = greedyReach(layout, Position{from.taken, chosen.values, from.tray}, tiles);
    for (std::int32_t candidate = 1; candidate < candidates; ++candidate) {
        CertifiedDeal other = dealAlong(layout, from, left, cap, sweep);
        // A play that gets as far as the chosen deal's need not go on.
        const std::int32_t reach =
                greedyReach(layout, Position{from.taken, other.values, from.tray}, chosenReach);
        if (reach < chosenReach) {
            chosen = std::move(other);
            chosenReach = reach;
        }
    }
    return chosen;
}

std::int32_t capOf(const DealDifficulty& difficulty) {
    return std::clamp(difficulty.trayCap, DealDifficulty::leastTrayCap, DealDifficulty::mostTrayCap);
}

std::int32_t singlesOf(std::span<const std::int32_t> tray) {
    return static_cast<std::int32_t>(std::count_if(tray.begin(), tray.end(), [&](std::int32_t animal) {
        return std::count(tray.begin(), tray.end(), animal) == 1;
    }));
}

}  // namespace

CertifiedDeal DealMaker::deal(const BoardLayout& layout, std::span<const std::int32_t> pool,
                              const DealDifficulty& difficulty) {
    const Position start = Position::start(std::vector<std::int32_t>(slot(layout.tileCount())));
    return hardestAlong(layout, start, {pool.begin(), pool.end()}, capOf(difficulty), difficulty);
}

std::optional<CertifiedDeal> DealMaker::redeal(const BoardLayout& layout, const Position& from,
                                               const DealDifficulty& difficulty) {
    const std::int32_t singles = singlesOf(from.tray);
    if (singles >= DealDifficulty::mostTrayCap)
        return std::nullopt;
    std::vector<std::int32_t> left;
    for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile)
        if (!from.taken.test(tile))
            left.push_back(from.values[slot(tile)]);
    return hardestAlong(layout, from, left, std::max(capOf(difficulty), singles + 1), difficulty);
}

}  // namespace game::fair
