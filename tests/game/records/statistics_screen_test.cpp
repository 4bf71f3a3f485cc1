// The Statistics screen through the real scenes: every number as the records and the progress hold
// it, dashes where there is nothing yet, and how win rates and times are written.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/records/StatisticsText.h"
#include "tests/TableNames.h"
#include "tests/game/records/RecordsScreens.h"

namespace {

// Starts the game on saved JSON, opens the Statistics screen from the home screen and compares the
// labels, found by name, with the expected text. The records supply the games, streaks, times and
// tile counts, and the progress supplies the best scores. Two tables then call the formatting
// functions directly with rounding, capping and damaged values that the screen tests do not reach.
constexpr const char* playedRecords =
        R"({"classic":{"played":48,"won":37,"streak":5,"bestStreak":12,"bestSeconds":102.7,"hints":14,"undos":9,)"
        R"("tilesMatched":4236},"travel":{"played":3,"won":2},"unlimited":{"played":9,"won":4,"bestSeconds":3723.4},)"
        R"("endless":{"played":15,"tilesMatched":1260},"zumbla":{"played":8,"tilesMatched":744}})";
// Best scores are saved with the progress and not in the records, so both texts are needed to fill
// the endless and zumbla labels.
constexpr const char* playedProgress = R"({"bestScoreEndless":45,"bestScoreZumbla":120})";

class StatisticsScreen : public test::RecordsScreens {};

TEST_F(StatisticsScreen, EveryNumberIsWhatTheRecordsAndTheProgressHold) {
    startWith(playedRecords, playedProgress);
    openFromHome("OpenStatistics", "Statistics");
    // The rates are worked out from the records: 37 of 48 is 77.08, shown as 77%, and 4 of 9 is
    // 44.4, shown as 44%. Travel has wins but no bestSeconds, so its time is a dash while its rate
    // is not.
    const std::vector<std::pair<const char*, const char*>> expected{
            {"classic_played", "48"},         {"classic_won", "37"},        {"classic_winRate", "77%"},
            {"classic_streak", "5"},          {"classic_bestStreak", "12"}, {"classic_bestTime", "1:42"},
            {"classic_hints", "14"},          {"classic_undos", "9"},       {"classic_tilesMatched", "4236"},
            {"travel_winRate", "67%"},        {"travel_bestTime", "—"},     {"unlimited_bestTime", "1:02:03"},
            {"unlimited_winRate", "44%"},     {"endless_played", "15"},     {"endless_bestScore", "45"},
            {"endless_tilesMatched", "1260"}, {"zumbla_played", "8"},       {"zumbla_bestScore", "120"}};
    // EXPECT and not ASSERT, so one wrong label does not hide the others.
    for (const auto& [name, text] : expected)
        EXPECT_EQ(label(name), text) << name;
}

TEST_F(StatisticsScreen, AFreshPlayerSeesZerosAndDashes) {
    startWith({});
    openFromHome("OpenStatistics", "Statistics");
    for (const char* mode : {"classic", "travel", "unlimited"}) {
        EXPECT_EQ(label(std::string(mode) + "_played"), "0") << mode;
        EXPECT_EQ(label(std::string(mode) + "_winRate"), "—") << mode;
        EXPECT_EQ(label(std::string(mode) + "_bestTime"), "—") << mode;
    }
    // A best score has no dash: before the first game it reads 0, unlike a rate or a time.
    for (const char* mode : {"endless", "zumbla"})
        EXPECT_EQ(label(std::string(mode) + "_bestScore"), "0") << mode;
}

struct RateCase {
    std::int32_t won;
    std::int32_t played;
    const char* text;
};

// GoogleTest prints a failing row through this operator.
std::ostream& operator<<(std::ostream& out, const RateCase& row) {
    return out << row.won << " of " << row.played;
}

class WinRateText : public testing::TestWithParam<RateCase> {};

TEST_P(WinRateText, IsTheNearestWholePerCentAndNeverAboveAHundred) {
    EXPECT_EQ(game::winRateText(GetParam().won, GetParam().played), GetParam().text);
}

// 0 of 0 has no rate and gives a dash, while 0 of 4 is a real 0%. 1 of 200 is 0.5 and rounds up to
// 1%. 7 of 4 can only come from damaged records and is held at 100%. The last row would overflow
// if the wins were multiplied by 100 in 32 bits.
INSTANTIATE_TEST_SUITE_P(Rates, WinRateText,
                         testing::Values(RateCase{0, 0, "—"}, RateCase{0, 4, "0%"}, RateCase{1, 3, "33%"},
                                         RateCase{2, 3, "67%"}, RateCase{1, 200, "1%"},
                                         RateCase{4, 4, "100%"}, RateCase{7, 4, "100%"},
                                         RateCase{2147483647, 2147483647, "100%"}),
                         test::rowName);

struct TimeCase {
    const char* name;
    float seconds;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const TimeCase& row) {
    return out << row.name;
}

class DurationText : public testing::TestWithParam<TimeCase> {};

TEST_P(DurationText, ShowsWholeSecondsInMinutesAndHours) {
    EXPECT_EQ(game::durationText(GetParam().seconds), GetParam().text);
}

// Fractions are cut, not rounded: 59.9 stays 0:59, and 102.7 is one minute and 42.7 seconds, so
// 1:42. Exactly 0 means no time yet, but 0.4 is a time and reads 0:00.
INSTANTIATE_TEST_SUITE_P(Times, DurationText,
                         testing::Values(TimeCase{"none", 0, "—"}, TimeCase{"under a second", 0.4f, "0:00"},
                                         TimeCase{"just under a minute", 59.9f, "0:59"},
                                         TimeCase{"minutes", 102.7f, "1:42"},
                                         TimeCase{"hours", 3723.4f, "1:02:03"},
                                         TimeCase{"a damaged negative time", -5, "—"}),
                         test::rowName);

}  // namespace
