// Animal or country pictures, and the country's name, for a board level.
#include "game/board/modes/LevelDress.h"

#include <algorithm>

#include "game/state/CountryTable.h"
#include "game/state/GameStatic.h"

namespace game {

// Chooses the pictures and the label prefix that the rows of the mode table use. The country
// functions both go through countryOfTravelLevel, so a level's pictures and its name agree on the
// country.
std::vector<engine::Sprite> animalPictures(std::int32_t, std::int32_t animals) {
    return GameStatic::getSpriteNeed(animals);
}

std::vector<engine::Sprite> countryPictures(std::int32_t level, std::int32_t animals) {
    std::vector<engine::Sprite> pictures =
            GameStatic::getSpriteCountryNeed(countryOfTravelLevel(level), animals);
    // A single missing picture replaces the whole set, so countries and animals never mix on one
    // board.
    if (std::find(pictures.begin(), pictures.end(), nullptr) != pictures.end())
        return GameStatic::getSpriteNeed(animals);
    return pictures;
}

std::string countryName(std::int32_t level) {
    return GameStatic::getNameCountry(countryOfTravelLevel(level));
}

}  // namespace game
