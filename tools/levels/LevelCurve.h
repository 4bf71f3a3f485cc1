// What each designed Classic level should be: how many tiles on how many layers, and how often the
// bot should win it under Classic's 6 to 9 animals. Levels 1 to 10 are small and nearly always won;
// then tiles and layers grow, and the win rate falls gently with a saw-tooth: every fifth level is
// harder, every tenth harder still, and the one after a tenth is a breather.
#pragma once

#include <cstdint>

namespace game::levels {

struct LevelTarget {
    std::int32_t minTiles = 30;
    std::int32_t maxTiles = 36;
    std::int32_t minLayers = 1;
    std::int32_t maxLayers = 2;
    double winRate = 1;
};

class LevelCurve {
public:
    LevelCurve() = delete;

    static constexpr std::int32_t levels = 200;
    static constexpr double lowestWinRate = 0.25;
    static constexpr double firstLevelsWinRate = 0.95;  // levels 1 to 10
    static constexpr std::int32_t firstLevels = 10;

    static LevelTarget target(std::int32_t level);
};

}  // namespace game::levels
