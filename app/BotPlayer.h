// The level bot as autoplay's player: it chooses each tap from what a player would see.
#pragma once

#include <cstdint>
#include <string>

#include "game/board/bot/Autoplay.h"
#include "tools/levels/BoardBot.h"

namespace app {

// Sees every tile of the level in the order the board made them with its animal and whether it is
// free, the queue and the boosters left.
class BotPlayer final : public game::AutoplayPlayer {
public:
    void beginLevel() override;
    std::string chooseTap() override;

private:
    void look();
    static std::int32_t usesLeft(const std::string& booster);

    game::levels::BoardBot bot_{true};
    game::levels::BoardSight sight_;
};

}  // namespace app
