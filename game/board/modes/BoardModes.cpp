// The table of board modes and the ways to find a row.
#include "game/board/modes/BoardMode.h"

#include <algorithm>

#include "game/board/modes/LevelDress.h"
#include "game/board/modes/LevelSources.h"
#include "game/board/modes/TrayCaps.h"
#include "game/mode/SceneScript.h"
#include "game/state/Texts.h"
#include "platform/random.h"

namespace game {

namespace {

// Every mode's win card offers the next level: the board again, now at the counter the win advanced.
constexpr WinCardPlay nextLevel{"OpenGameWithMode", englishMessage("Next"), "UI/iconNext", "Green",
                                &SceneScript::OpenGameWithMode};

constexpr std::array<BoardMode, 3> table{{
        {.type = TypeGame::Classic,
         .name = "Classic",
         .title = englishMessage("Classic"),
         .labelPrefix = [](std::int32_t) { return tr("Easy"); },
         .animals = {6, 9},
         .readLevel = designedLevel,
         .trayCap = designedTrayCap,
         .pictures = animalPictures,
         .counter = &DataSpec::levelClassic,
         .winPlay = nextLevel},
        {.type = TypeGame::Travel,
         .name = "Travel",
         .title = englishMessage("Travel"),
         .labelPrefix = countryName,
         .animals = {7, 10},
         .readLevel = designedLevel,
         .trayCap = designedTrayCap,
         .pictures = countryPictures,
         .counter = &DataSpec::levelTravel,
         .winPlay = nextLevel},
        {.type = TypeGame::Unlimited,
         .name = "Unlimited",
         .title = englishMessage("Hard"),
         .labelPrefix = [](std::int32_t) { return tr("Hard"); },
         .animals = {16, 17},
         .readLevel = threeStackedPieces,
         .trayCap = hardTrayCap,
         .pictures = animalPictures,
         .counter = &DataSpec::levelUnlimited,
         .winPlay = nextLevel},
}};

}  // namespace

std::int32_t AnimalRange::draw() const {
    return engine::random::range(fewest, most + 1);
}

std::string BoardMode::levelLabel(std::int32_t level) const {
    return tr("{0} - Level {1}", labelPrefix(level), level);
}

void BoardMode::recordWin(DataSpec& saved, std::int32_t level) const {
    std::int32_t& progress = saved.*counter;
    progress = std::max(progress, levelAfter(level));
}

const std::array<BoardMode, 3>& boardModes() {
    return table;
}

}  // namespace game
