// Positions reached by plain taps: the tray is what the taken tiles leave over per animal.
#include "game/board/fair/Position.h"

#include <algorithm>

namespace game::fair {

Position Position::start(std::vector<std::int32_t> values) {
    return Position{{}, std::move(values), {}};
}

Position Position::afterTaps(std::vector<std::int32_t> values, std::span<const std::int32_t> taps) {
    Position position = start(std::move(values));
    for (std::int32_t tile : taps) {
        position.taken.set(tile);
        const std::int32_t animal = position.values[static_cast<std::size_t>(tile)];
        const auto waiting = std::count(position.tray.begin(), position.tray.end(), animal);
        if (waiting == 2)
            std::erase(position.tray, animal);
        else
            position.tray.push_back(animal);
    }
    return position;
}

}  // namespace game::fair
