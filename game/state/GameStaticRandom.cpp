// The random operations of the shared state: shuffles, draws, picture sets and the country table.
#include <algorithm>
#include <utility>

#include "game/state/CountryTable.h"
#include "game/state/GameStatic.h"
#include "platform/random.h"

namespace game {

namespace {

// Shuffles number lists and makes random picks of pictures, templates and indices. A picture
// request enters through getSpriteNeed or getSpriteCountryNeed, which choose the folder and its
// count; getSpritesInFolder then shuffles the picture numbers and loads from the front, so no
// number is used twice. Single picks from a loaded set return an empty item when the index points
// at nothing. Picks that depend on the sets loaded at start-up call initialise first, while
// getRandomBackground reads a set that is filled separately.
std::vector<std::int32_t> countingUpTo(std::int32_t length) {
    // A negative length counts as 0; cast straight to size_t it would ask for an enormous vector.
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(std::max(length, 0)));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = static_cast<std::int32_t>(i);
    return numbers;
}

// One uniform draw over the whole set; an empty set has nothing to give.
template <class Item>
Item drawFrom(const std::vector<Item>& items, std::int32_t length) {
    const auto index = static_cast<std::size_t>(engine::random::range(0, length));
    // The cast turns a negative index into a very large one, so this single comparison covers both
    // ends, and also a length larger than the vector.
    return index < items.size() ? items[index] : Item{};
}

const Country& countryOrFirst(std::int32_t index) {
    const auto& table = countryTable();
    return index >= 0 && index < GameStatic::lengthNation ? table[static_cast<std::size_t>(index)] : table[0];
}

}  // namespace

void GameStatic::sortRandomInt(std::vector<std::int32_t>& arr) {
    const auto n = static_cast<std::int32_t>(arr.size());
    // Swapping only moves values, so a list without duplicates stays without them. For {0, 1, 2}
    // and draws 2, 2, 0 the list becomes {2, 1, 0}, then {2, 0, 1}, then {1, 0, 2}.
    for (std::size_t i = 0; i < arr.size(); ++i)
        std::swap(arr[i], arr[static_cast<std::size_t>(engine::random::range(0, n))]);
}

void GameStatic::randomItemInArrInt(std::vector<std::int32_t>& arrInt) {
    sortRandomInt(arrInt);
}

std::vector<std::int32_t> GameStatic::randomArrIndex(std::int32_t lengthArr, std::int32_t lengthNeed) {
    // The result holds all lengthArr numbers, not just lengthNeed of them: with 10 and 3 it has
    // ten entries, of which the first three are the drawn ones.
    std::vector<std::int32_t> indices = countingUpTo(lengthArr);
    // Asking for more than there is swaps every entry once instead of reading past the end.
    const std::int32_t swaps = std::min(lengthNeed, lengthArr);
    for (std::int32_t i = 0; i < swaps; ++i)
        std::swap(indices[static_cast<std::size_t>(i)],
                  indices[static_cast<std::size_t>(engine::random::range(0, lengthArr))]);
    return indices;
}

std::int32_t GameStatic::getIndexRandom(std::int32_t length) {
    return engine::random::range(0, length);
}

bool GameStatic::randomTrueFalse() {
    return engine::random::range(0, 2) == 0;
}

std::vector<std::string> GameStatic::splitNameObject(const std::string& nameObject) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t underscore; (underscore = nameObject.find('_', begin)) != std::string::npos;
         begin = underscore + 1)
        parts.push_back(nameObject.substr(begin, underscore - begin));
    // Adds what follows the last underscore, or the whole name when there is none, so the result
    // has at least one part: "a__b" gives "a", "" and "b".
    parts.push_back(nameObject.substr(begin));
    return parts;
}

std::vector<engine::Sprite> GameStatic::getSpritesInFolder(std::int32_t lengthSpriteNeed,
                                                           std::int32_t lengthSpriteInFolder,
                                                           const std::string& nameFolder) {
    // Sized to the request up front, so the caller gets the length it asked for: 5 from a folder
    // of 3 leaves the last two empty.
    std::vector<engine::Sprite> sprites(static_cast<std::size_t>(std::max(lengthSpriteNeed, 0)));
    std::vector<std::int32_t> numbers = countingUpTo(lengthSpriteInFolder);
    sortRandomInt(numbers);
    // More asked than the folder holds leaves the rest empty, like a missing picture.
    for (std::size_t i = 0; i < sprites.size() && i < numbers.size(); ++i)
        sprites[i] = engine::loadSprite(nameFolder + "/" + std::to_string(numbers[i]));
    return sprites;
}

std::vector<engine::Sprite> GameStatic::getSpriteNeed(std::int32_t animalsNeed) {
    return getSpritesInFolder(animalsNeed, LENGTH_ANIMAL, "Animal");
}

std::vector<engine::Sprite> GameStatic::getSpriteCountryNeed(std::int32_t indexCountry,
                                                             std::int32_t lengthAnimalNeed) {
    const Country& country = countryOrFirst(indexCountry);
    return getSpritesInFolder(lengthAnimalNeed, country.count, std::string(country.folder));
}

std::string GameStatic::getNameCountry(std::int32_t index) {
    if (index < 0 || index >= lengthNation)
        return {};
    return std::string(countryTable()[static_cast<std::size_t>(index)].displayName);
}

void GameStatic::randomIndexBackgroundUnit() {
    // Has to run before the draw, because lengthBackgroundUnit is 0 until the sprites are loaded.
    initialise();
    indexBackgroundUnit = engine::random::range(0, lengthBackgroundUnit);
}

engine::Sprite GameStatic::getBackgroundUnit() {
    initialise();
    const auto index = static_cast<std::size_t>(indexBackgroundUnit);
    return indexBackgroundUnit >= 0 && index < backgroundUnit.size() ? backgroundUnit[index] : nullptr;
}

engine::Sprite GameStatic::getRandomBackground() {
    return drawFrom(spriteBackgrounds, lengthSpriteBackgounds);
}

engine::Template GameStatic::getRandomPrefabWin() {
    initialise();
    return drawFrom(prefabsWin, lengthPrefabsWin);
}

}  // namespace game
