// Positions reached by plain taps: the tray is what the taken tiles leave over per animal; and when
// two positions are one.
#include "game/board/fair/Position.h"

#include <algorithm>

namespace game::fair {

Position Position::start(std::vector<std::int32_t> values) {
    return Position{{}, std::move(values), {}};
}

Position Position::afterTaps(std::vector<std::int32_t> values, std::span<const std::int32_t> taps) {
    Position position = start(std::move(values));
    for (std::int32_t tile : taps)
        position.tap(tile);
    return position;
}

void Position::tap(std::int32_t tile) {
    taken.set(tile);
    const std::int32_t animal = values[static_cast<std::size_t>(tile)];
    if (std::count(tray.begin(), tray.end(), animal) == 2)
        std::erase(tray, animal);
    else
        tray.push_back(animal);
}

bool operator==(const Position& a, const Position& b) {
    if (a.taken.words() != b.taken.words() || a.values.size() != b.values.size())
        return false;
    for (std::size_t tile = 0; tile < a.values.size(); ++tile)
        if (!a.taken.test(static_cast<std::int32_t>(tile)) && a.values[tile] != b.values[tile])
            return false;
    return std::is_permutation(a.tray.begin(), a.tray.end(), b.tray.begin(), b.tray.end());
}

}  // namespace game::fair
