// Filling the daily screen from the records, and playing or sharing a day.
#include "game/select/DailyScreen.h"

#include <optional>
#include <string>

#include "game/board/modes/DailyDeal.h"
#include "game/board/rules/LevelChoice.h"
#include "game/select/DailyTexts.h"
#include "game/select/DailyToday.h"
#include "game/state/GameStatic.h"
#include "platform/share.h"

namespace game {

// Fills today's sheet and the rows of past days from one reading of the current day, kept in
// today_. Playing a day counts back from that same number, so a tap opens the day its row shows
// even if the date has changed since.
void DailyScreen::awake() {
    if (!GameStatic::records || !GameStatic::dataSpec) {
        setEnabled(false);
        sceneScript->OpenHome();
        return;
    }
    const DailyToday now = dailyToday();
    today_ = now.day;
    textToday->text = now.date;
    textTodayState->text = todayState(now.record);
    textStreak->text = streakLine(now.streak);
    textPlayCaption->text = playCaption(now.record);
    buttonShare->setActive(now.won());
    for (std::int32_t ago = 1; ago <= pastDays; ++ago) {
        // Element 0 is yesterday, hence ago - 1; days needs at least pastDays elements.
        const PastDay& shown = days[static_cast<std::size_t>(ago - 1)];
        shown.date->text = dailyDate(today_ - ago);
        shown.state->text = pastDayState(dailyRecordOf(today_ - ago));
    }
}

void DailyScreen::playDay(std::int32_t daysAgo) {
    // 0 means today. The choice is set before the game scene is opened, so that the scene can find
    // it.
    LevelChoice::playNext(TypeGame::Daily, today_ - daysAgo);
    sceneScript->OpenGameDaily();
}

void DailyScreen::share() {
    // Does nothing when there is no line to share.
    if (const std::optional<std::string> line = dailyToday().share())
        engine::share::shareText(*line);
}

}  // namespace game
