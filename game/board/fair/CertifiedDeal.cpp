// A tap order first, then the animals along it.
//
// Along the order the tray holds open threes, each with one or two tiles in. A tap may finish a pair
// (always), add to a single (if the tray stays within the cap) or open a three of an animal not
// waiting already (if the tray stays within the cap and, should it then be at the cap, a pair is
// waiting to be finished next). Each of these is equally likely. So after every tap the tray is below
// the cap or holds a pair, which means there is always a next move, and every three is finished
// because the taps are exactly the tiles of the threes.
#include "game/board/fair/CertifiedDeal.h"

#include <algorithm>
#include <map>

#include "platform/random.h"

namespace game::fair {

namespace {

std::size_t slot(std::int32_t index) {
    return static_cast<std::size_t>(index);
}

std::int32_t drawBelow(std::size_t count) {
    return engine::random::range(0, static_cast<int>(count));
}

// Over the tiles not `taken`.
std::vector<std::int32_t> randomTapOrder(const BoardLayout& layout, const TileSet& taken) {
    std::vector<std::int32_t> blockers(slot(layout.tileCount()));
    std::vector<std::int32_t> free;
    for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile) {
        if (taken.test(tile))
            continue;
        layout.coveredBy(tile).forEach(
                [&](std::int32_t above) { blockers[slot(tile)] += !taken.test(above); });
        if (blockers[slot(tile)] == 0)
            free.push_back(tile);
    }
    std::vector<std::int32_t> order;
    order.reserve(slot(layout.tileCount() - taken.count()));
    while (!free.empty()) {
        const std::size_t pick = slot(drawBelow(free.size()));
        const std::int32_t tile = free[pick];
        free[pick] = free.back();
        free.pop_back();
        order.push_back(tile);
        for (std::int32_t below : layout.liesOn(tile))
            if (!taken.test(below) && --blockers[slot(below)] == 0)
                free.push_back(below);
    }
    return order;
}

struct OpenThree {
    std::int32_t animal;
    std::int32_t tiles;
};

// The threes still to deal: those the tray has opened, with the tiles waiting, and whole ones.
struct Threes {
    std::vector<OpenThree> open;
    std::vector<std::int32_t> unopened;
};

// Whole threes only: one entry per three of the pool.
Threes threesOf(std::span<const std::int32_t> pool) {
    std::map<std::int32_t, std::int32_t> counts;
    for (std::int32_t animal : pool)
        ++counts[animal];
    Threes threes;
    for (const auto& [animal, count] : counts)
        threes.unopened.insert(threes.unopened.end(), slot(count / 3), animal);
    return threes;
}

// The tray's animals open their threes; the tiles on the board finish them, and the rest of each
// animal's tiles make whole threes.
Threes threesOf(const Position& from) {
    std::map<std::int32_t, std::int32_t> waiting;
    for (std::int32_t animal : from.tray)
        ++waiting[animal];
    std::map<std::int32_t, std::int32_t> onBoard;
    for (std::size_t tile = 0; tile < from.values.size(); ++tile)
        if (!from.taken.test(static_cast<std::int32_t>(tile)))
            ++onBoard[from.values[tile]];
    Threes threes;
    for (const auto& [animal, count] : waiting) {
        threes.open.push_back({animal, count});
        onBoard[animal] -= 3 - count;
    }
    for (const auto& [animal, count] : onBoard)
        threes.unopened.insert(threes.unopened.end(), slot(count / 3), animal);
    return threes;
}

std::int32_t singlesOf(const Threes& threes) {
    return static_cast<std::int32_t>(std::count_if(threes.open.begin(), threes.open.end(),
                                                   [](const OpenThree& t) { return t.tiles == 1; }));
}

class TrayAlongOrder {
public:
    TrayAlongOrder(Threes threes, std::int32_t cap)
        : unopened_(std::move(threes.unopened)), open_(std::move(threes.open)), cap_(cap) {
        for (const OpenThree& three : open_)
            fill_ += three.tiles;
    }

    // The animal of the next tap of the order.
    std::int32_t next() {
        choices_.clear();
        for (std::size_t i = 0; i < open_.size(); ++i)
            if (open_[i].tiles == 2 || fill_ < cap_)
                choices_.push_back(i);
        const bool opening = mayOpen();
        const auto pick = slot(drawBelow(choices_.size() + (opening ? 1 : 0)));
        if (pick == choices_.size())
            return openThree();
        OpenThree& three = open_[choices_[pick]];
        const std::int32_t animal = three.animal;
        if (++three.tiles == 3) {
            fill_ -= 2;
            open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(choices_[pick]));
        } else {
            ++fill_;
        }
        return animal;
    }

private:
    bool isOpen(std::int32_t animal) const {
        return std::any_of(open_.begin(), open_.end(),
                           [&](const OpenThree& t) { return t.animal == animal; });
    }

    bool mayOpen() {
        const bool pairWaiting =
                std::any_of(open_.begin(), open_.end(), [](const OpenThree& t) { return t.tiles == 2; });
        if (fill_ + 1 > cap_ || (fill_ + 1 == cap_ && !pairWaiting))
            return false;
        openable_.clear();
        for (std::size_t i = 0; i < unopened_.size(); ++i)
            if (!isOpen(unopened_[i]))
                openable_.push_back(i);
        return !openable_.empty();
    }

    std::int32_t openThree() {
        const std::size_t chosen = openable_[slot(drawBelow(openable_.size()))];
        const std::int32_t animal = unopened_[chosen];
        unopened_[chosen] = unopened_.back();
        unopened_.pop_back();
        open_.push_back({animal, 1});
        ++fill_;
        return animal;
    }

    std::vector<std::int32_t> unopened_;
    std::vector<OpenThree> open_;
    std::vector<std::size_t> choices_;
    std::vector<std::size_t> openable_;
    std::int32_t cap_;
    std::int32_t fill_ = 0;
};

// Along a random tap order from `taken`, the tray starting with the open threes.
CertifiedDeal dealAlong(const BoardLayout& layout, const TileSet& taken, std::vector<std::int32_t> values,
                        Threes threes, std::int32_t cap) {
    CertifiedDeal deal{std::move(values), randomTapOrder(layout, taken)};
    TrayAlongOrder tray(std::move(threes), cap);
    for (std::int32_t tile : deal.certificate)
        deal.values[slot(tile)] = tray.next();
    return deal;
}

}  // namespace

CertifiedDeal DealMaker::deal(const BoardLayout& layout, std::span<const std::int32_t> pool,
                              std::int32_t trayCap) {
    return dealAlong(layout, TileSet{}, std::vector<std::int32_t>(slot(layout.tileCount())), threesOf(pool),
                     std::clamp(trayCap, leastTrayCap, mostTrayCap));
}

std::optional<CertifiedDeal> DealMaker::redeal(const BoardLayout& layout, const Position& from,
                                               std::int32_t trayCap) {
    Threes threes = threesOf(from);
    const std::int32_t singles = singlesOf(threes);
    if (singles >= mostTrayCap)
        return std::nullopt;
    const std::int32_t cap = std::max(std::clamp(trayCap, leastTrayCap, mostTrayCap), singles + 1);
    return dealAlong(layout, from.taken, from.values, std::move(threes), cap);
}

}  // namespace game::fair
