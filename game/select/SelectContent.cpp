// The two scenes that choose what to play next, and what the dump shows of them.
#include "game/select/SelectContent.h"

#include "game/board/modes/DailyDeal.h"
#include "game/select/DailyScene.h"
#include "game/select/DailyToday.h"
#include "game/select/LevelSelectScene.h"
#include "game/select/LevelSelectScreen.h"
#include "platform/inspect.h"

namespace game {

namespace {

using nlohmann::ordered_json;

ordered_json dailySection() {
    const DailyToday now = dailyToday();
    const std::optional<std::string> share = now.share();
    return {{"date", now.date},
            {"level", designedLevelOfDay(now.day)},
            {"streak", now.streak},
            {"bestTime", now.won() ? ordered_json(now.record->bestSeconds) : ordered_json(nullptr)},
            {"wonToday", now.won()},
            {"share", share ? ordered_json(*share) : ordered_json(nullptr)}};
}

// The first and the last level of the rows shown, in full or fading.
ordered_json levelsSection() {
    const engine::Object* found = engine::findByName("LevelSelectScreen");
    const LevelSelectScreen* screen = found ? found->get<LevelSelectScreen>() : nullptr;
    if (!screen || !screen->scroll)
        return nullptr;
    const ScrollView& scroll = *screen->scroll;
    const auto columns = LevelSelectScreen::columns;
    return {{"mode", screen->mode->name},
            {"current", screen->current},
            {"first", std::int64_t{scroll.firstShown()} * columns + 1},
            {"last", std::int64_t{scroll.lastShown()} * columns + columns},
            {"offset", scroll.offset()}};
}

}  // namespace

void registerSelectContent() {
    registerDailyScene();
    registerLevelSelectScene();
    engine::inspect::addDumpSection("daily", dailySection);
    engine::inspect::addDumpSection("levels", levelsSection);
}

}  // namespace game
