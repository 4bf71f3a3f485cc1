// The daily deal as the records have it: a day's record, and today's with its streak and the line
// its win shares. What the daily screen shows and the dump's "daily" section reports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/state/Records.h"

namespace game {

// The day's record, or none before its first game ended (or without loaded records).
const DailyRecord* dailyRecordOf(std::int32_t day);

struct DailyToday {
    std::int32_t day;  // by the game's UTC clock
    std::string date;
    const DailyRecord* record;
    std::int32_t streak;  // PlayRecords::dailyStreak

    bool won() const { return record && record->won; }
    // The share line of today's fastest win; none before today is won.
    std::optional<std::string> share() const;
};

DailyToday dailyToday();

}  // namespace game
