// The game's local clock set by a test as the --clock option sets it for the program: a local time
// written "2026-12-24T20:30:00", read by the option's own reader, so that a test's clock and a
// command line's name the same moment; or noon UTC of a date, for the daily deal. The clock stands
// still there until the test moves it.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/device.h"

namespace test {

// The moment a local time names.
inline std::time_t localMoment(const std::string& localTime) {
    const app::ParseResult parsed = app::parseCommandLine({"--clock", localTime});
    EXPECT_TRUE(parsed.options) << parsed.error;
    return parsed.options ? static_cast<std::time_t>(*parsed.options->clock) : 0;
}

// The game's clock stands at that local time, or `secondsLater` after it.
inline void setLocalClock(const std::string& localTime, std::time_t secondsLater = 0) {
    engine::device::setClockOverride(localMoment(localTime) + secondsLater);
}

// The game's clock stands at that hour (noon unless told) UTC of that date ("2027-01-02"), whatever
// the local zone: the daily deal's day.
inline void setUtcDay(const std::string& date, int hour = 12) {
    std::tm moment{};
    moment.tm_year = std::stoi(date.substr(0, 4)) - 1900;
    moment.tm_mon = std::stoi(date.substr(5, 2)) - 1;
    moment.tm_mday = std::stoi(date.substr(8, 2));
    moment.tm_hour = hour;
    engine::device::setClockOverride(::timegm(&moment));
}

// The game reads the machine's clock again.
inline void restoreLocalClock() {
    engine::device::setClockOverride(std::nullopt);
}

}  // namespace test
