// How a board mode dresses a level, for the rows of the board modes: the pictures of its animals and
// the first part of its level label.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing.h"

namespace game {

// `animals` animal pictures drawn at random; the level plays no part.
std::vector<engine::Sprite> animalPictures(std::int32_t level, std::int32_t animals);

// Pictures of the level's country (countryOfTravelLevel). The browser fetches a country's pictures
// while the game runs: a level opened before they came is dressed with the animals instead of empty
// tiles.
std::vector<engine::Sprite> countryPictures(std::int32_t level, std::int32_t animals);

// The display name of the level's country: "Japan" for level 1, "Ireland" for 27, "Japan" again for 28.
std::string countryName(std::int32_t level);

}  // namespace game
