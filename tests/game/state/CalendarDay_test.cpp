// Dates and day numbers: known days of the calendar both ways, every day of four centuries back and
// forth in order, and today's date in UTC whatever the local zone.
#include "game/state/CalendarDay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/device.h"
#include "tests/LocalZone.h"
#include "tests/TableNames.h"

namespace {

struct KnownDay {
    const char* date;
    std::int32_t number;  // days since 1970-01-01, as a POSIX clock counts them
};

std::ostream& operator<<(std::ostream& out, const KnownDay& row) {
    return out << row.date;
}

class KnownDays : public testing::TestWithParam<KnownDay> {};

TEST_P(KnownDays, ReadAndWriteAsTheCalendarHasThem) {
    EXPECT_EQ(game::calendarDayNumber(GetParam().date), GetParam().number);
    EXPECT_EQ(game::calendarDate(GetParam().number), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(Calendar, KnownDays,
                         testing::Values(KnownDay{"1970-01-01", 0}, KnownDay{"1969-12-31", -1},
                                         KnownDay{"2000-02-29", 11016}, KnownDay{"2000-03-01", 11017},
                                         KnownDay{"2023-11-14", 19675}, KnownDay{"2027-01-02", 20820},
                                         KnownDay{"2100-03-01", 47541}, KnownDay{"0001-01-01", -719162}),
                         test::rowName);

// Each day's date is the day after the date before it, across leap days, month and year ends.
TEST(CalendarDates, EveryDayOfFourCenturiesFollowsTheOneBeforeAndReadsBackAsItsNumber) {
    const std::int32_t first = *game::calendarDayNumber("1900-01-01");
    std::string before = game::calendarDate(first);
    for (std::int32_t day = first + 1; day < first + 146097; ++day) {
        const std::string date = game::calendarDate(day);
        ASSERT_LT(before, date) << "day " << day;
        ASSERT_EQ(game::calendarDayNumber(date), day) << date;
        before = date;
    }
    EXPECT_EQ(before, "2299-12-31");
}

TEST(CalendarDates, TodayIsTheUtcDateOfTheGamesClock) {
    const test::LocalZone zone("ICT-7");
    engine::device::setClockOverride(1700000000);  // 2023-11-14 22:13:20 UTC, the 15th in that zone
    const std::string today = game::todayUtc();
    engine::device::setClockOverride(std::nullopt);
    EXPECT_EQ(today, "2023-11-14");
}

}  // namespace
