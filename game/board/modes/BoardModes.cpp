// The table of board modes and the ways to find a row.
#include "game/board/modes/BoardMode.h"

#include <algorithm>

#include "game/board/modes/DailyDeal.h"
#include "game/board/modes/DealDifficulties.h"
#include "game/board/modes/LevelDress.h"
#include "game/board/modes/LevelSources.h"
#include "game/mode/SceneScript.h"
#include "game/state/GameStatic.h"
#include "game/state/Texts.h"
#include "platform/random.h"

namespace game {

namespace {

// Every mode's win card offers the next level: the board again, now at the counter the win advanced.
constexpr WinCardPlay nextLevel{"OpenGameWithMode", englishMessage("Next"), "UI/iconNext", "Green",
                                &SceneScript::OpenGameWithMode};

// The daily deal's win card leads back to the daily screen, where the other days wait.
constexpr WinCardPlay backToTheDays{"OpenDaily", englishMessage("Daily"), "UI/iconCalendar", "Orange",
                                    &SceneScript::OpenDaily};

// Hard gives one use of each booster: with five, a careful player wins every certified Hard deal,
// however hard it is dealt (docs/levels.md).
constexpr std::int32_t hardBoosterUses = 1;

}  // namespace

std::int32_t AnimalRange::draw() const {
    return engine::random::range(fewest, most + 1);
}

std::string BoardMode::nameOfLevel(std::int32_t level) const {
    return levelName ? levelName(level) : tr("Level {0}", level);
}

std::string BoardMode::levelLabel(std::int32_t level) const {
    return tr("{0} - {1}", labelPrefix(level), nameOfLevel(level));
}

std::int32_t BoardMode::levelToOpen(const DataSpec& saved) const {
    return counter ? saved.*counter : currentLevel();
}

std::string BoardMode::winHeadline(const DataSpec& saved, std::int32_t level) const {
    if (!counter)
        return tr("{0} {1} won", labelPrefix(level), nameOfLevel(level));
    DataSpec afterTheWin = saved;
    recordWin(afterTheWin, level);
    return tr("Next level {0}", afterTheWin.*counter);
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

// Built at its first use: Classic's and Travel's booster uses are the game's default, GameStatic's.
const std::array<BoardMode, 4>& boardModes() {
    static const std::array<BoardMode, 4> table{{
            {.type = TypeGame::Classic,
             .name = "Classic",
             .title = englishMessage("Classic"),
             .labelPrefix = [](std::int32_t) { return tr("Easy"); },
             .animals = {6, 9},
             .readLevel = designedLevel,
             .dealDifficulty = designedDifficulty,
             .boosterUses = GameStatic::plusSupport,
             .pictures = animalPictures,
             .counter = &DataSpec::levelClassic,
             .winPlay = nextLevel},
            {.type = TypeGame::Travel,
             .name = "Travel",
             .title = englishMessage("Travel"),
             .labelPrefix = countryName,
             .animals = {7, 10},
             .readLevel = designedLevel,
             .dealDifficulty = designedDifficulty,
             .boosterUses = GameStatic::plusSupport,
             .pictures = countryPictures,
             .counter = &DataSpec::levelTravel,
             .winPlay = nextLevel},
            {.type = TypeGame::Unlimited,
             .name = "Unlimited",
             .title = englishMessage("Hard"),
             .labelPrefix = [](std::int32_t) { return tr("Hard"); },
             .animals = {16, 17},
             .readLevel = threeStackedPieces,
             .dealDifficulty = hardDifficulty,
             .boosterUses = hardBoosterUses,
             .pictures = animalPictures,
             .counter = &DataSpec::levelUnlimited,
             .winPlay = nextLevel},
            {.type = TypeGame::Daily,
             .name = "Daily",
             .title = englishMessage("Daily"),
             .labelPrefix = [](std::int32_t) { return tr("Daily"); },
             .animals = {7, 10},
             .readLevel = dailyLevel,
             .dealDifficulty = dailyDifficulty,
             .boosterUses = GameStatic::plusSupport,
             .pictures = animalPictures,
             .counter = nullptr,
             .winPlay = backToTheDays,
             .levelName = dailyDate,
             .currentLevel = today,
             .dealSeed = dailySeed,
             .ended = dailyEnded},
    }};
    return table;
}

}  // namespace game
