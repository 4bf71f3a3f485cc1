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

std::vector<std::int32_t> randomTapOrder(const BoardLayout& layout) {
    std::vector<std::int32_t> blockers(slot(layout.tileCount()));
    std::vector<std::int32_t> free;
    for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile) {
        blockers[slot(tile)] = layout.coveredBy(tile).count();
        if (blockers[slot(tile)] == 0)
            free.push_back(tile);
    }
    std::vector<std::int32_t> order;
    order.reserve(slot(layout.tileCount()));
    while (!free.empty()) {
        const std::size_t pick = slot(drawBelow(free.size()));
        const std::int32_t tile = free[pick];
        free[pick] = free.back();
        free.pop_back();
        order.push_back(tile);
        for (std::int32_t below : layout.liesOn(tile))
            if (--blockers[slot(below)] == 0)
                free.push_back(below);
    }
    return order;
}

// One entry per three of the pool.
std::vector<std::int32_t> threesOf(std::span<const std::int32_t> pool) {
    std::map<std::int32_t, std::int32_t> counts;
    for (std::int32_t animal : pool)
        ++counts[animal];
    std::vector<std::int32_t> threes;
    for (const auto& [animal, count] : counts)
        threes.insert(threes.end(), slot(count / 3), animal);
    return threes;
}

class TrayAlongOrder {
public:
    TrayAlongOrder(std::vector<std::int32_t> threes, std::int32_t cap) : unopened_(std::move(threes)), cap_(cap) {}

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
    struct OpenThree {
        std::int32_t animal;
        std::int32_t tiles;
    };

    bool isOpen(std::int32_t animal) const {
        return std::any_of(open_.begin(), open_.end(), [&](const OpenThree& t) { return t.animal == animal; });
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

}  // namespace

CertifiedDeal DealMaker::deal(const BoardLayout& layout, std::span<const std::int32_t> pool, std::int32_t trayCap) {
    CertifiedDeal deal{std::vector<std::int32_t>(slot(layout.tileCount())), randomTapOrder(layout)};
    TrayAlongOrder tray(threesOf(pool), std::clamp(trayCap, leastTrayCap, mostTrayCap));
    for (std::int32_t tile : deal.certificate)
        deal.values[slot(tile)] = tray.next();
    return deal;
}

}  // namespace game::fair
