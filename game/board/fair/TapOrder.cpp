// Free tiles kept in a list, each tap counting down the covers of the tiles below it.
#include "game/board/fair/TapOrder.h"

#include "game/board/fair/Slot.h"
#include "platform/random.h"

namespace game::fair {

namespace {

std::size_t drawBelow(std::size_t count) {
    return slot(engine::random::range(0, static_cast<int>(count)));
}

// A direction over the board in half cells, so that the 8 × 8 layers lie between the cells of the
// 9 × 9 ones: a random step of at most 8 half cells each way, one along the rows when none is drawn.
struct Direction {
    std::int32_t x;
    std::int32_t y;
};

Direction drawDirection() {
    constexpr std::int32_t reach = 8;
    Direction direction{engine::random::range(-reach, reach + 1), engine::random::range(-reach, reach + 1)};
    if (direction.x == 0 && direction.y == 0)
        direction.x = 1;
    return direction;
}

// How far along the direction a tile lies, in half cells; lower layers count as a little further, so
// that of two tiles at one place the lower goes first.
std::int32_t reachAlong(const TileCell& cell, const Direction& direction) {
    constexpr std::int32_t layersApart = 8;
    const std::int32_t offset = cell.layer % 2;
    const std::int32_t along = (2 * cell.x + offset) * direction.x + (2 * cell.y + offset) * direction.y;
    return along * layersApart - cell.layer;
}

std::size_t furthestAlong(const BoardLayout& layout, const std::vector<std::int32_t>& free,
                          const Direction& direction) {
    std::size_t furthest = 0;
    std::int32_t most = reachAlong(layout.cell(free[0]), direction);
    for (std::size_t i = 1; i < free.size(); ++i) {
        const std::int32_t along = reachAlong(layout.cell(free[i]), direction);
        if (along > most) {
            most = along;
            furthest = i;
        }
    }
    return furthest;
}

}  // namespace

std::vector<std::int32_t> randomTapOrder(const BoardLayout& layout, const TileSet& taken,
                                         std::int32_t sweep) {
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
    const Direction direction = drawDirection();
    std::vector<std::int32_t> order;
    order.reserve(slot(layout.tileCount() - taken.count()));
    while (!free.empty()) {
        const bool sweeps = engine::random::range(0, 100) < sweep;
        const std::size_t pick = sweeps ? furthestAlong(layout, free, direction) : drawBelow(free.size());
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

}  // namespace game::fair
