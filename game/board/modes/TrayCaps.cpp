// The tray caps by band of levels, as tuned with `tslevels measure` (docs/levels.md).
#include "game/board/modes/TrayCaps.h"

#include <array>

#include "game/board/modes/LevelSources.h"

namespace game {

namespace {

struct CapBand {
    std::int32_t lastFile;  // the band holds the designed files up to this one
    std::int32_t trayCap;
};

template <std::size_t N>
std::int32_t capOf(const std::array<CapBand, N>& bands, std::int32_t level) {
    const std::int32_t file = designedFile(level);
    for (const CapBand& band : bands)
        if (file <= band.lastFile)
            return band.trayCap;
    return bands.back().trayCap;
}

constexpr std::array<CapBand, 4> designedBands{{{10, 3}, {50, 4}, {100, 5}, {200, 6}}};
constexpr std::int32_t hardCap = 6;

}  // namespace

std::int32_t designedTrayCap(std::int32_t level) {
    return capOf(designedBands, level);
}

std::int32_t hardTrayCap(std::int32_t) {
    return hardCap;
}

}  // namespace game
