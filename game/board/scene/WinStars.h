// The win card's stars tell how the level was won: three without a booster, two with at most two
// presses, one otherwise. The records keep each level's best.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/board/scene/BoosterButtonScript.h"
#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class WinStars : public engine::Script {
public:
    std::array<engine::Ref<engine::Image>, 3> stars;  // left, middle, right: earned in that order
    std::vector<engine::Ref<BoosterButtonScript>> boosters;

    // When the win card first shows.
    void start() override;
    static std::int32_t starsFor(std::int32_t boosterPresses);
};

}  // namespace game
