// Stars earned by the presses of the level's boosters; the others stay as faint outlines.
#include "game/board/scene/WinStars.h"

#include "game/board/rules/FairPlay.h"
#include "game/state/PlayRecords.h"

namespace game {

namespace {

constexpr engine::Color unearned{0.35f, 0.3f, 0.45f, 0.35f};
// The middle star is earned first, then the left, then the right.
constexpr std::array<std::int32_t, 3> earningOrder{1, 0, 2};

}  // namespace

std::int32_t WinStars::starsFor(std::int32_t boosterPresses) {
    if (boosterPresses == 0)
        return 3;
    return boosterPresses <= 2 ? 2 : 1;
}

void WinStars::start() {
    std::int32_t presses = 0;
    for (const engine::Ref<BoosterButtonScript>& booster : boosters)
        if (booster)
            presses += FairPlay::boosterUses() - booster->amountValue;
    const std::int32_t earned = starsFor(presses);
    PlayRecords::winStars(earned);
    for (std::int32_t rank = 0; rank < static_cast<std::int32_t>(stars.size()); ++rank) {
        engine::Image& star = *stars[static_cast<std::size_t>(earningOrder[static_cast<std::size_t>(rank)])];
        star.color = rank < earned ? engine::Color::white() : unearned;
    }
}

}  // namespace game
