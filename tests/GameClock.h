// The game's local clock set by a test as the --clock option sets it for the program: a local time
// written "2026-12-24T20:30:00", read by the option's own reader, so that a test's clock and a
// command line's name the same moment. The clock stands still there until the test moves it.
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

// The game reads the machine's clock again.
inline void restoreLocalClock() {
    engine::device::setClockOverride(std::nullopt);
}

}  // namespace test
