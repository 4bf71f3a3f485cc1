// The 27 countries of the Travel road map: display name, picture folder and picture count, by index.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/state/GameStatic.h"

namespace game {

struct Country {
    std::string_view displayName;  // shown in the Travel level label
    std::string_view folder;       // resources folder of its pictures, numbered from 0
    std::int32_t count;
};

const std::array<Country, GameStatic::lengthNation>& countryTable();
// The country a Travel level is dressed in: one after another along the road map, level 1 in the first.
std::int32_t countryOfTravelLevel(std::int32_t level);

}  // namespace game
