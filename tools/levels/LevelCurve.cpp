// The targets as smooth curves over the level number, with the saw-tooth laid on the win rate.
#include "tools/levels/LevelCurve.h"

#include <algorithm>
#include <cmath>

#include "tools/levels/DesignChecks.h"

namespace game::levels {

namespace {

constexpr double aimedFirstLevels = 0.99;
constexpr double aimedAfterFirst = 0.95;
constexpr double aimedLast = 0.55;
// Kept above the lowest allowed rate, so a measurement's spread cannot push a level below it.
constexpr double aimedLowest = 0.32;

double winRateAt(std::int32_t level, double progress) {
    double rate = aimedAfterFirst - (aimedAfterFirst - aimedLast) * std::pow(progress, 0.9);
    if (level % 10 == 0)
        rate -= 0.15;
    else if (level % 5 == 0)
        rate -= 0.08;
    else if (level % 10 == 1)
        rate += 0.07;
    return std::clamp(rate, aimedLowest, aimedFirstLevels);
}

}  // namespace

// Boards grow deeper faster than wider: a wide board shows many free tiles at once, which makes it
// easy whatever its depth, so the hard levels are compact stacks of five or six layers, and the large
// boards come as the breathers after each tenth level.
LevelTarget LevelCurve::target(std::int32_t level) {
    if (level <= firstLevels)
        return {DesignChecks::fewestClassicTiles, 36, 1, 2, aimedFirstLevels};
    const double progress = static_cast<double>(level - firstLevels) / (levels - firstLevels);
    LevelTarget target;
    const bool breather = level % 10 == 1;
    target.minTiles = static_cast<std::int32_t>(breather ? 48 + 72 * progress
                                                         : DesignChecks::fewestClassicTiles + 18 * progress);
    target.maxTiles = static_cast<std::int32_t>(breather ? 60 + 110 * progress : 42 + 90 * progress);
    target.minLayers = std::min(6, static_cast<std::int32_t>(2 + 4.5 * progress));
    target.maxLayers = std::min(6, target.minLayers + 2);
    target.winRate = winRateAt(level, progress);
    return target;
}

}  // namespace game::levels
