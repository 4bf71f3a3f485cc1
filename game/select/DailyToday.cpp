// Today's deal from the records and the clock.
#include "game/select/DailyToday.h"

#include "game/board/modes/DailyDeal.h"
#include "game/select/DailyTexts.h"
#include "game/state/GameStatic.h"
#include "game/state/PlayRecords.h"

namespace game {

// The pointer leads into the loaded records, not to a copy, so it must not outlive them.
const DailyRecord* dailyRecordOf(std::int32_t day) {
    if (!GameStatic::records)
        return nullptr;
    const auto found = GameStatic::records->daily.find(dailyDate(day));
    return found == GameStatic::records->daily.end() ? nullptr : &found->second;
}

std::optional<std::string> DailyToday::share() const {
    if (!won())
        return std::nullopt;
    // won() has already ruled out a null record.
    return shareLine(date, *record, streak);
}

DailyToday dailyToday() {
    // The day is read once, so date, record and streak agree even if midnight passes meanwhile.
    const std::int32_t day = today();
    const std::string date = dailyDate(day);
    return {day, date, dailyRecordOf(day), PlayRecords::dailyStreak(date)};
}

}  // namespace game
