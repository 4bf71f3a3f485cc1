// The Endless bot's choice of the next tile to tap, from what a player sees: every tile in play with
// its animal, its height and whether it is selected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct EndlessTileSight {
    std::string name;
    std::int32_t value = 0;
    float y = 0;
    bool selected = false;
};

// Completes the selection while its animal still has three in play; otherwise starts on the animal
// of the tile nearest the end line among the animals with three in play, always tapping that
// animal's highest free tile. Empty when no animal has three in play.
std::string chooseEndlessTap(const std::vector<EndlessTileSight>& tiles);

}  // namespace game
