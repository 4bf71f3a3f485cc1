// The table of board modes and the ways to find a row.
#include "game/board/modes/BoardMode.h"

#include <algorithm>

#include "game/board/modes/DailyDeal.h"
#include "game/board/modes/LevelDress.h"
#include "game/board/modes/LevelSources.h"
#include "game/board/modes/TrayCaps.h"
#include "game/mode/SceneScript.h"
#include "platform/random.h"

namespace game {

namespace {

// Every mode's win card offers the next level: the board again, now at the counter the win advanced.
constexpr WinCardPlay nextLevel{"OpenGameWithMode", "Next", "UI/iconNext", "Green",
                                &SceneScript::OpenGameWithMode};

// The daily deal's win card leads back to the daily screen, where the other days wait.
constexpr WinCardPlay backToTheDays{"OpenDaily", "Daily", "UI/iconCalendar", "Orange",
                                    &SceneScript::OpenDaily};

constexpr std::array<BoardMode, 4> table{{
        {.type = TypeGame::Classic,
         .name = "Classic",
         .title = "Classic",
         .labelPrefix = [](std::int32_t) { return std::string("Easy"); },
         .animals = {6, 9},
         .readLevel = designedLevel,
         .trayCap = designedTrayCap,
         .pictures = animalPictures,
         .counter = &DataSpec::levelClassic,
         .winPlay = nextLevel},
        {.type = TypeGame::Travel,
         .name = "Travel",
         .title = "Travel",
         .labelPrefix = countryName,
         .animals = {7, 10},
         .readLevel = designedLevel,
         .trayCap = designedTrayCap,
         .pictures = countryPictures,
         .counter = &DataSpec::levelTravel,
         .winPlay = nextLevel},
        {.type = TypeGame::Unlimited,
         .name = "Unlimited",
         .title = "Hard",
         .labelPrefix = [](std::int32_t) { return std::string("Hard"); },
         .animals = {16, 17},
         .readLevel = threeStackedPieces,
         .trayCap = hardTrayCap,
         .pictures = animalPictures,
         .counter = &DataSpec::levelUnlimited,
         .winPlay = nextLevel},
        {.type = TypeGame::Daily,
         .name = "Daily",
         .title = "Daily",
         .labelPrefix = [](std::int32_t) { return std::string("Daily"); },
         .animals = {7, 10},
         .readLevel = dailyLevel,
         .trayCap = dailyTrayCap,
         .pictures = animalPictures,
         .counter = nullptr,
         .winPlay = backToTheDays,
         .levelName = dailyDate,
         .currentLevel = today,
         .dealSeed = dailySeed,
         .ended = dailyEnded},
}};

}  // namespace

std::int32_t AnimalRange::draw() const {
    return engine::random::range(fewest, most + 1);
}

std::string BoardMode::nameOfLevel(std::int32_t level) const {
    return levelName ? levelName(level) : "Level " + std::to_string(level);
}

std::string BoardMode::levelLabel(std::int32_t level) const {
    return labelPrefix(level) + " - " + nameOfLevel(level);
}

std::int32_t BoardMode::levelToOpen(const DataSpec& saved) const {
    return counter ? saved.*counter : currentLevel();
}

std::string BoardMode::winHeadline(const DataSpec& saved, std::int32_t level) const {
    if (!counter)
        return labelPrefix(level) + " " + nameOfLevel(level) + " won";
    DataSpec afterTheWin = saved;
    recordWin(afterTheWin, level);
    return "Next level " + std::to_string(afterTheWin.*counter);
}

void BoardMode::recordWin(DataSpec& saved, std::int32_t level) const {
    if (!counter)
        return;
    std::int32_t& progress = saved.*counter;
    progress = std::max(progress, levelAfter(level));
}

void BoardMode::recordEnding(std::int32_t level, bool won) const {
    if (ended)
        ended(level, won);
}

const std::array<BoardMode, 4>& boardModes() {
    return table;
}

}  // namespace game
