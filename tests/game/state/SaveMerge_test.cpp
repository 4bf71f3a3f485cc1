// The merges of a save with what another window wrote since this one last read the file.
#include "game/state/SaveMerge.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/json.h"
#include "tests/TableNames.h"
#include "tests/game/state/RecordsPrinter.h"

namespace {

using game::DataSpec;
using game::Records;

// One row of a three-way merge. The base is what makes it possible to tell a change made in this
// window from a value it merely still holds. Members a row leaves out keep their DataSpec defaults
// on all sides.
struct ProgressMerge {
    const char* what;
    DataSpec base;  // the file as this window last read it
    // This window's state, about to be saved.
    DataSpec mine;
    DataSpec stored;  // the file now
    DataSpec merged;
};

std::ostream& operator<<(std::ostream& out, const ProgressMerge& row) {
    return out << row.what;
}

class ProgressMerges : public testing::TestWithParam<ProgressMerge> {};

// Levels and scores need only the larger value of the two sides. Switches have no larger value, so
// they are decided by whether this window's value differs from the base.
TEST_P(ProgressMerges, LevelsAndScoresOnlyGoUpAndSwitchesTakeTheLatestChange) {
    const ProgressMerge& row = GetParam();
    // Both sides are compared as JSON text, which covers all written members at once and shows
    // them by name when a row fails. The argument order base, mine, stored matters, as all three
    // have the same type.
    EXPECT_EQ(engine::json::write(game::mergeProgress(row.base, row.mine, row.stored)),
              engine::json::write(row.merged));
}

// In the row where both won, unlimited becomes 9 from the file and classic 5 from this window, so
// one result can mix the two sides. In the row where both changed a switch, sound went from false
// to true here and wins, while music is the same here as in the base and takes the file's false.
// In the last row the file's level 1 is below the base of 8, and the level still stays at 8.
INSTANTIATE_TEST_SUITE_P(
        Rows, ProgressMerges,
        testing::Values(
                ProgressMerge{"the other won a level and this one turned the sound off",
                              {},
                              {.isSoundOn = false},
                              {.levelClassic = 2},
                              {.levelClassic = 2, .isSoundOn = false}},
                ProgressMerge{"both won: the higher level of each mode",
                              {.levelUnlimited = 3, .levelClassic = 3},
                              {.levelUnlimited = 4, .levelClassic = 5},
                              {.levelUnlimited = 9, .levelClassic = 4},
                              {.levelUnlimited = 9, .levelClassic = 5}},
                ProgressMerge{"best scores keep the larger",
                              {.bestScoreEndless = 10, .bestScoreZumbla = 10},
                              {.bestScoreEndless = 40, .bestScoreZumbla = 10},
                              {.bestScoreEndless = 30, .bestScoreZumbla = 25},
                              {.bestScoreEndless = 40, .bestScoreZumbla = 25}},
                ProgressMerge{"a switch this window did not touch takes the other's change",
                              {.levelTravel = 4},
                              {.levelTravel = 5},
                              {.levelTravel = 4, .isMusicOn = false},
                              {.levelTravel = 5, .isMusicOn = false}},
                ProgressMerge{"a switch both changed takes this window's, the latest",
                              {.isSoundOn = false},
                              {.isSoundOn = true},
                              {.isSoundOn = false, .isMusicOn = false},
                              {.isSoundOn = true, .isMusicOn = false}},
                ProgressMerge{"a file gone back to an older level keeps this window's",
                              {.levelClassic = 8},
                              {.levelClassic = 8},
                              {.levelClassic = 1},
                              {.levelClassic = 8}}),
        test::rowName);

// A board mode's games: played, won, the streak and the best streak.
void games(game::BoardRecord& board, std::int32_t played, std::int32_t won, std::int32_t streak,
           std::int32_t bestStreak) {
    // Only these four members are set, so a row can add hints, undos or stars to the same board
    // separately. The best streak is passed in and not worked out from the streak, because the two
    // often differ.
    board.played = played;
    board.won = won;
    board.streak = streak;
    board.bestStreak = bestStreak;
}

// Records as changes made to the defaults, so each row says only what it is about.
using Change = std::function<void(Records&)>;

// Starts from fresh defaults on each call, so the four Records of a row share nothing and a change
// left empty gives plain defaults.
Records made(const Change& change) {
    Records records;
    change(records);
    return records;
}

// The same four roles as in ProgressMerge, but held as functions to be applied to default records.
// The expected result is also built from the defaults and not from the stored side, so a row must
// repeat there whatever should survive.
struct RecordsMerge {
    const char* what;
    Change base;
    Change mine;
    Change stored;
    Change merged;
};

std::ostream& operator<<(std::ostream& out, const RecordsMerge& row) {
    return out << row.what;
}

// Streaks cannot be added like counts. With only wins here since the base, the streak grows from
// the file's: 4 and one more win give 5. With a loss here, this window's own streak stands: two
// games and one win since the base leave 1, even though the file says 5. With no game here, the
// file's streak is kept, even when it is 0.
class RecordsMerges : public testing::TestWithParam<RecordsMerge> {};

// The best streak is the largest that either side or the merged streak reached. In the daily games
// row the file has a best of 1 and the merged streak is 1, but this window reached 2, so 2 is
// kept.
TEST_P(RecordsMerges, CountsAddUpAndTheBestOfBothIsKept) {
    const RecordsMerge& row = GetParam();
    // Counts follow stored + (mine - base), so games both windows already knew of are not counted
    // twice. The sum must stop at the largest 32-bit value: in the last row 2147483646 + (9 - 5)
    // would overflow, and 2147483647 is expected.
    EXPECT_EQ(game::mergeRecords(made(row.base), made(row.mine), made(row.stored)), made(row.merged));
}

// In the first row played becomes 6 + (4 - 3) = 7 and hints 1 + (3 - 1) = 3. Taking the larger
// value would give 6 games and lose one. The settings row works as switches do in the progress
// merge, member by member: both windows changed the language and this one's "ja" wins, while
// showHint, changed only by the other, stays false.
INSTANTIATE_TEST_SUITE_P(
        Rows, RecordsMerges,
        testing::Values(
                RecordsMerge{"counts: what the other wrote plus what this window added",
                             [](Records& r) { games(r.classic, 3, 2, 0, 0); r.classic.hints = 1; r.endless.played = 4; },
                             [](Records& r) { games(r.classic, 4, 2, 0, 0); r.classic.hints = 3; r.endless.played = 5; },
                             [](Records& r) { games(r.classic, 6, 4, 0, 0); r.classic.hints = 1; r.classic.undos = 2;
                                              // The undos and the zumbla tiles were added by the
                                              // other window alone. This window's share of them is
                                              // zero, so they must pass through unchanged.
                                              r.endless.played = 4; r.zumbla.tilesMatched = 30; },
                             [](Records& r) { games(r.classic, 7, 4, 0, 0); r.classic.hints = 3; r.classic.undos = 2;
                                              // Endless comes to 4 + (5 - 4) = 5. Won stays at the
                                              // file's 4 because this window's extra game was not
                                              // a win.
                                              r.endless.played = 5; r.zumbla.tilesMatched = 30; }},
                RecordsMerge{"wins only here go on from the other's streak",
                             [](Records& r) { games(r.travel, 2, 2, 2, 2); },
                             [](Records& r) { games(r.travel, 3, 3, 3, 3); },
                             [](Records& r) { games(r.travel, 4, 4, 4, 4); },
                             [](Records& r) { games(r.travel, 5, 5, 5, 5); }},
                RecordsMerge{"a loss here ends the streak whatever the other won",
                             [](Records& r) { games(r.travel, 2, 2, 2, 2); },
                             [](Records& r) { games(r.travel, 4, 3, 1, 2); },
                             [](Records& r) { games(r.travel, 5, 5, 5, 5); },
                             [](Records& r) { games(r.travel, 7, 6, 1, 5); }},
                RecordsMerge{"no game here keeps the other's streak",
                             [](Records& r) { games(r.classic, 2, 2, 2, 2); },
                             [](Records& r) { games(r.classic, 2, 2, 2, 2); r.classic.hints = 1; },
                             [](Records& r) { games(r.classic, 3, 2, 0, 2); },
                             [](Records& r) { games(r.classic, 3, 2, 0, 2); r.classic.hints = 1; }},
                RecordsMerge{"the fastest time and the most stars of both",
                             [](Records&) {},
                             [](Records& r) { r.unlimited.bestSeconds = 80; r.unlimited.stars = {{1, 3}, {2, 1}}; },
                             [](Records& r) { r.unlimited.bestSeconds = 95; r.unlimited.stars = {{2, 2}, {3, 1}}; },
                             [](Records& r) { r.unlimited.bestSeconds = 80;
                                              // Level 1 is known only here and level 3 only in the
                                              // file, so both are kept, and level 2 takes the
                                              // larger of 1 and 2. The time takes the smaller of
                                              // 80 and 95. A plain minimum would not do, because 0
                                              // means no time yet: in the next row 61.5 has to win
                                              // over 0.
                                              r.unlimited.stars = {{1, 3}, {2, 2}, {3, 1}}; }},
                RecordsMerge{"a time only one of them has",
                             [](Records&) {},
                             [](Records&) {},
                             [](Records& r) { r.classic.bestSeconds = 61.5f; },
                             [](Records& r) { r.classic.bestSeconds = 61.5f; }},
                RecordsMerge{"daily days of both, each day at its best",
                             [](Records&) {},
                             [](Records& r) { r.daily["2026-01-30"] = {true, 90, 120};
                                              // The values are won, best seconds and fewest taps,
                                              // in that order. This day was played here without a
                                              // win, so its zeros are not results.
                                              r.daily["2026-01-31"] = {false, 0, 0}; },
                             [](Records& r) { r.daily["2026-01-29"] = {true, 70, 100};
                                              // The other window won the same day, and its 88
                                              // seconds and 96 taps must not lose to the zeros
                                              // above.
                                              r.daily["2026-01-31"] = {true, 88, 96}; },
                             [](Records& r) { r.daily["2026-01-29"] = {true, 70, 100};
                                              // The merged map is the union of the days. The 29th
                                              // comes from the file alone and this one from this
                                              // window alone, and both are taken over whole.
                                              r.daily["2026-01-30"] = {true, 90, 120};
                                              // The day both sides have takes the win and its
                                              // figures from the file.
                                              r.daily["2026-01-31"] = {true, 88, 96}; }},
                RecordsMerge{"a day's hints and undos go with its fastest win; late only if late in both",
                             [](Records&) {},
                             [](Records& r) { r.daily["2026-01-30"] = {.won = true, .bestSeconds = 60, .fewestTaps = 90,
                                                                       .hints = 2, .undos = 1, .wonLate = true};
                                              // The slower win but the fewer taps: 95 seconds
                                              // against 70 and 80 taps against 99. The two bests
                                              // of this day therefore come from different windows.
                                              r.daily["2026-01-31"] = {.won = true, .bestSeconds = 95, .fewestTaps = 80,
                                                                       .hints = 3, .undos = 4, .wonLate = true}; },
                             [](Records& r) { r.daily["2026-01-30"] = {.won = true, .bestSeconds = 75, .fewestTaps = 85,
                                                                       .hints = 0, .undos = 5};
                                              // The faster win of this day, so its hints and undos
                                              // are the ones to keep, even though this window has
                                              // the better tap count.
                                              r.daily["2026-01-31"] = {.won = true, .bestSeconds = 70, .fewestTaps = 99,
                                                                       .hints = 1, .undos = 0, .wonLate = true}; },
                             [](Records& r) { r.daily["2026-01-30"] = {.won = true, .bestSeconds = 60, .fewestTaps = 85,
                                                                       .hints = 2, .undos = 1};
                                              // The seconds, hints and undos come from the file's
                                              // 70-second win and the taps from this window's 80.
                                              // Adding the hints up or taking the smaller would
                                              // break the link with the time. Both wins were late,
                                              // so the day stays late; on the day before only this
                                              // window's win was late, so the result there is not.
                                              r.daily["2026-01-31"] = {.won = true, .bestSeconds = 70, .fewestTaps = 80,
                                                                       .hints = 1, .undos = 0, .wonLate = true}; }},
                RecordsMerge{"the daily games count like a board mode's",
                             [](Records& r) { games(r.dailyGames, 2, 1, 1, 1); },
                             [](Records& r) { games(r.dailyGames, 3, 2, 2, 2); r.dailyGames.stars = {{20454, 2}}; },
                             [](Records& r) { games(r.dailyGames, 4, 2, 0, 1); r.dailyGames.stars = {{20454, 3}}; },
                             [](Records& r) { games(r.dailyGames, 5, 3, 1, 2); r.dailyGames.stars = {{20454, 3}}; }},
                RecordsMerge{"settings take the latest change, each on its own",
                             [](Records&) {},
                             [](Records& r) { r.settings.language = "ja"; },
                             [](Records& r) { r.settings.language = "de"; r.settings.showHint = false; },
                             [](Records& r) { r.settings.language = "ja"; r.settings.showHint = false; }},
                RecordsMerge{"a count at the largest value stays there",
                             [](Records& r) { r.zumbla.played = 5; },
                             [](Records& r) { r.zumbla.played = 9; },
                             [](Records& r) { r.zumbla.played = 2147483646; },
                             [](Records& r) { r.zumbla.played = 2147483647; }}),
        test::rowName);

// Each tutorial flag, the rules cards' too, keeps this window's change and otherwise the other's.
TEST(TutorialMerge, EveryFlagTakesItsLatestChange) {
    // The two card flags are left at their default of false, so a true further down is a change
    // made since the base.
    const game::TutorialSpec base{.hasShowTutorial = true};
    // This window turned on only the Endless flag. Its Zumbla flag still equals the base and so
    // must not overwrite the other window's change.
    const game::TutorialSpec mine{.hasShowTutorial = true, .hasShowEndless = true};
    // The other window turned on only the Zumbla flag, so taking either side whole would lose one
    // of the two changes.
    const game::TutorialSpec stored{.hasShowTutorial = true, .hasShowZumbla = true};
    const game::TutorialSpec merged = game::mergeTutorial(base, mine, stored);
    // This flag is the same on all three sides, and merging must not disturb it.
    EXPECT_TRUE(merged.hasShowTutorial);
    EXPECT_TRUE(merged.hasShowEndless) << "this window showed the Endless card";
    EXPECT_TRUE(merged.hasShowZumbla) << "the other window showed the Zumbla card";
}

}  // namespace
