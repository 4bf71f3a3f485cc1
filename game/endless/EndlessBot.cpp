// Threes nearest the end line first: the tiles that would end the run soonest go first.
#include "game/endless/EndlessBot.h"

#include <algorithm>
#include <map>

namespace game {

std::string chooseEndlessTap(const std::vector<EndlessTileSight>& tiles) {
    // Points into the caller's list, which must not change during the call; the result is a copied
    // name.
    std::vector<const EndlessTileSight*> highestFirst;
    std::map<std::int32_t, int> inPlay;
    const EndlessTileSight* selected = nullptr;
    for (const EndlessTileSight& tile : tiles) {
        highestFirst.push_back(&tile);
        ++inPlay[tile.value];
        if (tile.selected)
            selected = &tile;
    }
    // Stable, so tiles of equal height keep the order given and the same field gives the same tap.
    std::stable_sort(highestFirst.begin(), highestFirst.end(),
                     [](const EndlessTileSight* a, const EndlessTileSight* b) { return a->y > b->y; });
    const auto highestFree = [&](std::int32_t value) {
        for (const EndlessTileSight* tile : highestFirst)
            if (tile->value == value && !tile->selected)
                return tile->name;
        return std::string{};
    };
    // With three in play and at most two selected, a free tile is always left. If fewer are in
    // play, the search below moves on to another animal, and that tap drops the selection.
    if (selected && inPlay[selected->value] >= 3)
        return highestFree(selected->value);
    for (const EndlessTileSight* tile : highestFirst)
        if (inPlay[tile->value] >= 3)
            return highestFree(tile->value);
    return {};
}

}  // namespace game
