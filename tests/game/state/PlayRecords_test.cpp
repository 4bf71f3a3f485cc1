// Counting play into the records: a board game counts once however its ending is seen, streaks and
// best times follow the games, each level keeps its best stars, hints, undos and matched tiles go to
// the mode in play, the daily deal keeps its days and its streak, and nothing counts for a bot or
// before the records are loaded.
#include "game/state/PlayRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/state/GameStatic.h"
#include "game/state/RecordsFile.h"
#include "tests/TableNames.h"
#include "tests/game/state/RecordsPrinter.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;
using game::PlayRecords;
using game::TypeGame;

// Plays out games by calling PlayRecords in the order a game would, then checks the records in
// memory and the file saved from them. Each test starts with empty, loaded records. A game starts
// with begin, its clock starts at the first tap, and an ending closes it; winStars follows
// boardWon, which supplies the level. Time moves only through pass, so the expected seconds are
// exact sums.
class Counting : public test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        std::filesystem::create_directories(data());
        GameStatic::initialise();
        // Assigned after initialise, so the test starts from empty records whatever that call
        // left. An engaged value is what counts as loaded.
        GameStatic::records = game::Records{};
    }

    // Dereferences without a check, so a test that resets the records must not call this.
    game::Records& records() { return *GameStatic::records; }
    std::string recordsFile() const { return data() + "/Records.json"; }

    // A new board game of that mode, as the board scene begins one.
    static void begin(TypeGame mode) {
        GameStatic::typeGame = mode;
        // This is what separates one game from the next: endings reported without a new startGame
        // belong to the same game and count once.
        GameStatic::startGame();
    }
    // Advances the engine by one frame of that length, so even 100 seconds cost a single step.
    void pass(float seconds) { e.frame(seconds); }
};

// ---- endings and streaks ----

struct Games {
    const char* name;
    std::vector<std::string> games;  // each game's endings in the order they are seen: 'W' won, 'L' lost
    std::int32_t played;
    std::int32_t won;
    std::int32_t streak;
    std::int32_t bestStreak;
};

// Lets a failing row print its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Games& row) {
    return out << row.name;
}

class BoardEndings : public Counting, public testing::WithParamInterface<Games> {};

TEST_P(BoardEndings, CountEachGameOnceAndFollowTheStreak) {
    for (const std::string& game : GetParam().games) {
        begin(TypeGame::Classic);
        // Each letter is one more ending of the game already begun, so "LW" is a loss followed by
        // a win in one game, not two games.
        for (const char ending : game)
            ending == 'W' ? PlayRecords::boardWon(1) : PlayRecords::boardLost();
    }
    const game::BoardRecord& classic = records().classic;
    EXPECT_EQ(classic.played, GetParam().played);
    EXPECT_EQ(classic.won, GetParam().won);
    EXPECT_EQ(classic.streak, GetParam().streak);
    EXPECT_EQ(classic.bestStreak, GetParam().bestStreak);
    // Comparing with the whole written form shows that the file holds the latest counts, not those
    // of an earlier ending.
    EXPECT_EQ(readFile(recordsFile()), game::writeRecords(records())) << "saved at each ending";
}

// For W, W, L, W the streak runs 1, 2, 0, 1, so the best is 2. In W, W, LW the third game first
// counts as lost and drops the streak to 0; the win that follows must bring back the 2 from before
// the loss and make it 3, while played stays 3. In W, WL the late loss changes nothing, since that
// game is already won.
INSTANTIATE_TEST_SUITE_P(
        Sequences, BoardEndings,
        testing::Values(Games{"one win", {"W"}, 1, 1, 1, 1}, Games{"one loss", {"L"}, 1, 0, 0, 0},
                        Games{"two wins a loss and a win", {"W", "W", "L", "W"}, 4, 3, 1, 2},
                        Games{"a win seen twice", {"WW"}, 1, 1, 1, 1},
                        Games{"a loss seen twice", {"LL"}, 1, 0, 0, 0},
                        Games{"a loss taken back and won keeps the streak", {"W", "W", "LW"}, 3, 3, 3, 3},
                        Games{"a loss after the win of the same game", {"W", "WL"}, 2, 2, 2, 2}),
        test::rowName);

TEST_F(Counting, EachBoardModeCountsInItsOwnRecordAndNoModeCountsNowhere) {
    begin(TypeGame::Travel);
    PlayRecords::boardWon(3);
    begin(TypeGame::Unlimited);
    PlayRecords::boardLost();
    // None has no record of its own; this win must not fall through to classic, whose count is
    // checked below.
    begin(TypeGame::None);
    PlayRecords::boardWon(1);
    EXPECT_EQ(records().travel.won, 1);
    EXPECT_EQ(records().unlimited.played, 1);
    EXPECT_EQ(records().classic.played, 0);
}

// ---- times ----

TEST_F(Counting, TheBestTimeRunsFromTheFirstTapToTheWinAndKeepsTheFastest) {
    begin(TypeGame::Classic);
    pass(2);  // the board slides in; the clock has not started
    PlayRecords::boardTileTapped();
    pass(30);
    // A later tap must not restart the clock: 30 + 10 gives 40, while a restart here would give
    // 10.
    PlayRecords::boardTileTapped();
    pass(10);
    PlayRecords::boardWon(1);
    EXPECT_FLOAT_EQ(records().classic.bestSeconds, 40);

    begin(TypeGame::Classic);
    PlayRecords::boardTileTapped();
    pass(50);
    PlayRecords::boardWon(2);
    EXPECT_FLOAT_EQ(records().classic.bestSeconds, 40) << "a slower win";

    begin(TypeGame::Classic);
    PlayRecords::boardTileTapped();
    pass(25);
    PlayRecords::boardWon(3);
    EXPECT_FLOAT_EQ(records().classic.bestSeconds, 25) << "a faster win";

    begin(TypeGame::Classic);
    pass(5);
    // Untimed means no time at all: counting it as 0 or 5 seconds would beat the 25 already kept.
    // The win itself still counts, as the fourth.
    PlayRecords::boardWon(4);
    EXPECT_FLOAT_EQ(records().classic.bestSeconds, 25) << "a win without a tap is not timed";
    EXPECT_EQ(records().classic.won, 4);
}

TEST_F(Counting, TheTimeLeavesOutThePausesAfterTheFirstTap) {
    begin(TypeGame::Classic);
    // This pause ends before the clock starts, so its 50 seconds must not be subtracted from the
    // time played later.
    PlayRecords::pauseBegins();
    pass(50);
    PlayRecords::pauseEnds();
    PlayRecords::boardTileTapped();
    pass(10);
    PlayRecords::pauseBegins();
    pass(100);
    // A second begin inside a pause neither nests nor restarts it. Nesting would leave the game
    // paused after the one pauseEnds and lose the 5 seconds below; restarting would count the
    // first 100 as play.
    PlayRecords::pauseBegins();
    pass(100);
    PlayRecords::pauseEnds();
    pass(5);
    PlayRecords::pauseBegins();
    pass(7);
    // The pause is still open, so the win must leave out its 7 seconds itself. What remains is 10
    // + 5 = 15.
    PlayRecords::boardWon(1);  // a win seen while the panel is up
    EXPECT_FLOAT_EQ(records().classic.bestSeconds, 15);
}

TEST_F(Counting, ALevelLeftUnfinishedLeavesNoClockForTheNextGame) {
    begin(TypeGame::Classic);
    PlayRecords::boardTileTapped();
    pass(100);
    // Starting the next game drops the old clock and taps. If they carried over, the time would be
    // 100 + 100 + 12 = 212 and the taps 2.
    begin(TypeGame::Classic);
    pass(100);
    PlayRecords::boardTileTapped();
    pass(12);
    PlayRecords::boardWon(1);
    EXPECT_FLOAT_EQ(records().classic.bestSeconds, 12);
    EXPECT_EQ(PlayRecords::boardGame().taps, 1);
}

// ---- stars ----

struct StarWins {
    const char* name;
    std::vector<std::pair<std::int32_t, std::int32_t>> wins;  // level, stars of the win card
    // Level to stars, as the classic record should hold them after the last win.
    std::map<std::int32_t, std::int32_t> kept;
};

std::ostream& operator<<(std::ostream& out, const StarWins& row) {
    return out << row.name;
}

class LevelStars : public Counting, public testing::WithParamInterface<StarWins> {};

TEST_P(LevelStars, KeepTheBestOfEachLevelsWins) {
    for (const auto& [level, stars] : GetParam().wins) {
        begin(TypeGame::Classic);
        PlayRecords::boardWon(level);
        // The call names no level: the stars go to the level of the win just reported, so boardWon
        // must come first.
        PlayRecords::winStars(stars);
    }
    EXPECT_EQ(records().classic.stars, GetParam().kept);
    EXPECT_EQ(readFile(recordsFile()), game::writeRecords(records()));
}

// The first two rows win level 5 in falling and rising order, so neither keeping the first result
// nor keeping the last would pass both. In the third, level 1 is won again with fewer stars after
// level 2, and both entries stay as they were.
INSTANTIATE_TEST_SUITE_P(Wins, LevelStars,
                         testing::Values(StarWins{"three then one", {{5, 3}, {5, 1}}, {{5, 3}}},
                                         StarWins{"one then two", {{5, 1}, {5, 2}}, {{5, 2}}},
                                         StarWins{"two levels", {{1, 2}, {2, 3}, {1, 1}}, {{1, 2}, {2, 3}}}),
                         test::rowName);

TEST_F(Counting, StarsWithoutAWinOrAfterALossAreNotKept) {
    begin(TypeGame::Travel);
    // No win has been reported yet, so there is no level to credit; after the loss below there is
    // still none.
    PlayRecords::winStars(3);
    PlayRecords::boardLost();
    PlayRecords::winStars(3);
    EXPECT_TRUE(records().travel.stars.empty());
}

// ---- hints, undos, matched tiles, runs ----

TEST_F(Counting, HintsUndosAndMatchedTilesGoToTheModeInPlay) {
    begin(TypeGame::Travel);
    PlayRecords::hintUsed();
    PlayRecords::hintUsed();
    PlayRecords::undoUsed();
    PlayRecords::boardTilesMatched(3);
    PlayRecords::boardTilesMatched(3);
    EXPECT_EQ(records().travel.hints, 2);
    EXPECT_EQ(records().travel.undos, 1);
    EXPECT_EQ(records().travel.tilesMatched, 6);
    // Whole records are compared, so a stray count in any field of the other modes fails the test.
    EXPECT_EQ(records().classic, game::BoardRecord{});
    EXPECT_EQ(records().unlimited, game::BoardRecord{});
}

TEST_F(Counting, MatchedTilesAreSavedWithTheNextSaveAndHintsAndUndosAtOnce) {
    begin(TypeGame::Classic);
    PlayRecords::hintUsed();
    EXPECT_EQ(readFile(recordsFile()), game::writeRecords(records()));
    PlayRecords::boardTilesMatched(3);
    const std::string beforeTheUndo = readFile(recordsFile());
    // The undo saves the complete records, which carries the three tiles counted just before into
    // the file with it.
    PlayRecords::undoUsed();
    EXPECT_NE(readFile(recordsFile()), beforeTheUndo);
    EXPECT_EQ(readFile(recordsFile()), game::writeRecords(records()));
}

TEST_F(Counting, ARunCountsWhenItEndsAndItsMatchedTilesWithIt) {
    // The member pointer selects the run record, so these calls do not depend on the board mode
    // and need no begin.
    PlayRecords::runTilesMatched(&game::Records::endless, 3);
    PlayRecords::runTilesMatched(&game::Records::endless, 3);
    PlayRecords::runEnded(&game::Records::endless);
    PlayRecords::runEnded(&game::Records::zumbla);
    EXPECT_EQ(records().endless, (game::RunRecord{.played = 1, .tilesMatched = 6}));
    EXPECT_EQ(records().zumbla, (game::RunRecord{.played = 1, .tilesMatched = 0}));
    game::Records saved;
    // Asserted, because comparing a record that was not read would say nothing about the file.
    ASSERT_TRUE(game::readRecords(readFile(recordsFile()), saved).isObject);
    EXPECT_EQ(saved, records());
}

TEST_F(Counting, ACountAtTheLargest32BitValueStaysThere) {
    // One below the limit, so adding 3 would overflow a signed 32-bit integer; the count has to
    // stop at the maximum instead.
    records().endless.tilesMatched = std::numeric_limits<std::int32_t>::max() - 1;
    PlayRecords::runTilesMatched(&game::Records::endless, 3);
    EXPECT_EQ(records().endless.tilesMatched, std::numeric_limits<std::int32_t>::max());
}

// ---- nothing counts ----

TEST_F(Counting, NothingCountsOnceABotPlays) {
    // Called before the game begins; starting a new game afterwards must not turn counting back
    // on.
    PlayRecords::stopCountingForAutoplay();
    begin(TypeGame::Classic);
    PlayRecords::boardTileTapped();
    PlayRecords::boardTilesMatched(3);
    PlayRecords::hintUsed();
    PlayRecords::undoUsed();
    PlayRecords::boardWon(1);
    PlayRecords::winStars(3);
    PlayRecords::runTilesMatched(&game::Records::zumbla, 3);
    PlayRecords::runEnded(&game::Records::zumbla);
    PlayRecords::dailyEnded("2026-01-31", true);
    EXPECT_EQ(records(), game::Records{});
    // Blank records alone are not enough: an untouched count could still have been saved, so the
    // file must not exist either.
    EXPECT_FALSE(std::filesystem::exists(recordsFile()));
}

TEST_F(Counting, NothingCountsBeforeTheRecordsAreLoaded) {
    GameStatic::records.reset();
    begin(TypeGame::Classic);
    PlayRecords::boardWon(1);
    PlayRecords::runEnded(&game::Records::endless);
    PlayRecords::dailyEnded("2026-01-31", true);
    // Counting must not create the records itself, since a later save would then write a nearly
    // blank set.
    EXPECT_FALSE(GameStatic::records);
    EXPECT_FALSE(std::filesystem::exists(recordsFile()));
}

// ---- the daily deal ----

TEST_F(Counting, ADayKeepsWhetherItWasWonAndTheBestOfItsWins) {
    begin(TypeGame::Classic);
    PlayRecords::dailyEnded("2026-01-31", false);
    // A lost day equals a default record, so the entry's presence is what tells it from a day
    // never played; at() throws if it is absent.
    EXPECT_EQ(records().daily.at("2026-01-31"), game::DailyRecord{});

    // Time and taps are kept separately: the 60 seconds come from the third win and the 30 taps
    // from the second, though no single win had both.
    for (const auto& [taps, seconds] : {std::pair{40, 90.0f}, {30, 120.0f}, {50, 60.0f}}) {
        begin(TypeGame::Classic);
        // The taps all fall in the same instant, so the clock runs from the first one and measures
        // exactly the seconds passed next.
        for (int tap = 0; tap < taps; ++tap)
            PlayRecords::boardTileTapped();
        pass(seconds);
        PlayRecords::dailyEnded("2026-01-31", true);
    }
    begin(TypeGame::Classic);
    // A loss after the wins must neither clear the won flag nor touch the best values.
    PlayRecords::dailyEnded("2026-01-31", false);
    EXPECT_EQ(records().daily.at("2026-01-31"),
              (game::DailyRecord{.won = true, .bestSeconds = 60, .fewestTaps = 30}));
    EXPECT_EQ(readFile(recordsFile()), game::writeRecords(records()));
}

// The share line tells how the day's best win went: its time, hints and undos.
TEST_F(Counting, TheFastestWinOfADayKeepsItsHintsAndUndos) {
    struct Win {
        int hints;
        int undos;
        float seconds;
    };
    // The 70-second win replaces the first and brings its 0 hints and 3 undos along, even though 3
    // is more than before. The slower 80-second win then changes nothing for the day. The mode's
    // totals still add up over the three games: 2 + 0 + 4 hints and 0 + 3 + 4 undos.
    for (const Win win : {Win{2, 0, 90}, Win{0, 3, 70}, Win{4, 4, 80}}) {
        begin(TypeGame::Daily);
        // Without a tap the win would have no time, and there would be nothing to rank it by.
        PlayRecords::boardTileTapped();
        for (int hint = 0; hint < win.hints; ++hint)
            PlayRecords::hintUsed();
        for (int undo = 0; undo < win.undos; ++undo)
            PlayRecords::undoUsed();
        pass(win.seconds);
        PlayRecords::dailyEnded("2026-01-31", true);
    }
    const game::DailyRecord& day = records().daily.at("2026-01-31");
    EXPECT_EQ(day.bestSeconds, 70);
    EXPECT_EQ(day.hints, 0);
    EXPECT_EQ(day.undos, 3);
    EXPECT_EQ(records().dailyGames.hints, 6) << "every daily game's hints count for the mode";
    EXPECT_EQ(records().dailyGames.undos, 7);
}

// A past day's deal won on a later day counts as won for that day, but a streak is of days won on
// the day; a day won on the day stays so when it is won again later.
TEST_F(Counting, APastDaysWinCountsForThatDayButJoinsNoStreak) {
    PlayRecords::dailyEnded("2026-02-26", true);
    PlayRecords::pastDailyEnded("2026-02-27", true);
    PlayRecords::dailyEnded("2026-02-28", true);
    // The day was already won on time, so this second win must not mark it late and break the
    // streak.
    PlayRecords::pastDailyEnded("2026-02-28", true);
    PlayRecords::dailyEnded("2026-03-01", true);
    EXPECT_TRUE(records().daily.at("2026-02-27").won);
    EXPECT_TRUE(records().daily.at("2026-02-27").wonLate);
    EXPECT_FALSE(records().daily.at("2026-02-28").wonLate);
    // Counting back from 1 March gives that day and 28 February, then stops at the 27th, which was
    // won late. Counting late wins would give 4.
    EXPECT_EQ(PlayRecords::dailyStreak("2026-03-01"), 2);
    PlayRecords::pastDailyEnded("2026-02-25", false);
    EXPECT_FALSE(records().daily.at("2026-02-25").won) << "a past day lost is played, not won";
}

TEST_F(Counting, ADayThatIsNoDateKeepsNothing) {
    // The day is reported as won, so it is the form of the date alone that keeps it out of the
    // map.
    PlayRecords::dailyEnded("31.01.2026", true);
    EXPECT_TRUE(records().daily.empty());
}

struct DailyDays {
    const char* name;
    std::vector<std::pair<const char*, bool>> days;  // date, won
    const char* today;
    std::int32_t streak;
};

std::ostream& operator<<(std::ostream& out, const DailyDays& row) {
    return out << row.name;
}

class DailyStreak : public Counting, public testing::WithParamInterface<DailyDays> {};

TEST_P(DailyStreak, CountsTheDaysWonInARowUpToTodayOrYesterday) {
    for (const auto& [date, won] : GetParam().days)
        PlayRecords::dailyEnded(date, won);
    // Today is passed in, so the result does not depend on the machine's clock.
    EXPECT_EQ(PlayRecords::dailyStreak(GetParam().today), GetParam().streak);
}

// A streak is counted back from today, or from yesterday while today has no entry: with wins on 27
// and 28 February, 1 March still shows 2. When the last win was on the 27th, yesterday is missing
// as well and the streak is 0. The leap-year and year-end rows need real calendar steps, since the
// day before 2028-03-01 is the 29th. In the last row the day was won, but "2026-3-1" lacks the
// padded digits and gives 0.
INSTANTIATE_TEST_SUITE_P(
        Calendars, DailyStreak,
        testing::Values(DailyDays{"none yet", {}, "2026-03-01", 0},
                        DailyDays{"today alone", {{"2026-03-01", true}}, "2026-03-01", 1},
                        DailyDays{"up to yesterday, today still open",
                                  {{"2026-02-27", true}, {"2026-02-28", true}},
                                  "2026-03-01",
                                  2},
                        DailyDays{"across the end of a leap February",
                                  {{"2028-02-28", true}, {"2028-02-29", true}, {"2028-03-01", true}},
                                  "2028-03-01",
                                  3},
                        DailyDays{"across the end of a year",
                                  {{"2026-12-31", true}, {"2027-01-01", true}},
                                  "2027-01-01",
                                  2},
                        DailyDays{"broken by a day missed",
                                  {{"2026-02-26", true}, {"2026-02-28", true}, {"2026-03-01", true}},
                                  "2026-03-01",
                                  2},
                        DailyDays{"broken by a day lost",
                                  {{"2026-02-27", true}, {"2026-02-28", false}, {"2026-03-01", true}},
                                  "2026-03-01",
                                  1},
                        DailyDays{"over when yesterday was missed", {{"2026-02-27", true}}, "2026-03-01", 0},
                        DailyDays{"today that is no date", {{"2026-03-01", true}}, "2026-3-1", 0}),
        test::rowName);

}  // namespace
