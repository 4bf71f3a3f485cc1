// Day numbers of calendar dates.
#include "game/state/CalendarDay.h"

#include <cstdio>

#include "platform/device.h"

namespace game {

namespace {

// Reads `count` decimal digits from `from` on, building the value one place at a time ("07" gives
// 0, then 7). Indexing is unchecked, so the caller must have made sure that the text is long
// enough.
std::optional<int> digitsAt(std::string_view date, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (date[i] < '0' || date[i] > '9')
            return std::nullopt;
        value = value * 10 + (date[i] - '0');
    }
    return value;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The table is indexed from 0, so month must already be within 1 to 12.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Counted in eras of 400 years of years that start in March, so that the leap day ends its year;
// from year 1 on, where the divisions never meet a negative number.
std::int32_t daysFromEpoch(int year, int month, int day) {
    const int marchYear = month <= 2 ? year - 1 : year;
    const int era = marchYear / 400;
    const int yearOfEra = marchYear - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0, 31, 61, 92 and
    // so on.
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day of the era count on which 1970-01-01 falls: era 4 gives 584388 and the day
    // of era is 135080, so the result is 0.
    return era * 146097 + dayOfEra - 719468;
}

// The inverse, by the same eras of March years.
struct Date {
    int year;
    int month;
    int day;
};

Date dateFromEpoch(std::int32_t days) {
    const std::int64_t shifted = std::int64_t{days} + 719468;
    // Division truncates toward zero, so a negative count is lowered first to round down: -1 lands
    // in era -1 as its last day, 146096.
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    // Leap days are taken out before dividing by 365. Day 1460, the leap day ending the fourth
    // year, becomes 1459 and stays in year 3.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February close a March year, so they belong to the next calendar year.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

std::string written(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace

std::string calendarDate(std::int32_t day) {
    return written(dateFromEpoch(day));
}

std::string todayUtc() {
    const std::tm now = engine::device::utcClock();
    return written({now.tm_year + 1900, now.tm_mon + 1, now.tm_mday});
}

std::optional<std::int32_t> calendarDayNumber(std::string_view date) {
    // Checked before anything is indexed, as the digit reads below rely on exactly ten characters.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return std::nullopt;
    const std::optional<int> year = digitsAt(date, 0, 4);
    const std::optional<int> month = digitsAt(date, 5, 2);
    const std::optional<int> day = digitsAt(date, 8, 2);
    // The order matters: the month's range is tested before daysInMonth uses it as an index.
    // "2025-02-29" fails on the last test, 29 being over 28.
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(*year, *month))
        return std::nullopt;
    return daysFromEpoch(*year, *month, *day);
}

}  // namespace game
