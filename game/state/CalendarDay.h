// Dates as the daily deal writes them, "2026-01-31" (UTC), turned into day numbers so that days
// in a row can be told apart from days with a gap, and day numbers back into dates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Days from 1970-01-01 to that date of the Gregorian calendar; nothing unless the text is exactly
// YYYY-MM-DD and names a day that exists, from year 1 (no 2026-02-30).
std::optional<std::int32_t> calendarDayNumber(std::string_view date);
// The date of a day number, calendarDayNumber's inverse: "1970-01-01" for 0.
std::string calendarDate(std::int32_t day);
// Today's date in UTC by the game's clock (engine::device::utcClock, which --clock sets).
std::string todayUtc();

}  // namespace game
