// The daily deal through the real scenes: every player is dealt the day's board whatever the game's
// seed or the time of day, and the next day another; a win records the day's time, taps and streak
// and the screen shares them; days in a row make a streak that a day missed ends and a past day won
// late does not join; each of the seven days before plays its own deal; and the board's pause, lose
// card and back key work as in Classic.
#include <regex>
#include <set>

#include "game/board/rules/BoardDeal.h"
#include "game/board/rules/FairPlay.h"
#include "platform/input.h"
#include "platform/share.h"
#include "platform/toast.h"
#include "tests/TableNames.h"
#include "tests/game/select/SelectScreens.h"

namespace {

using test::firstDay;

// What a player sees of a deal: its hash, each tile's animal, the animals' pictures and the plates.
struct Dealt {
    std::string hash;
    nlohmann::json tiles;
    std::vector<std::string> pictures;
    std::int32_t plates;
    std::string label;

    friend bool operator==(const Dealt&, const Dealt&) = default;
};

void PrintTo(const Dealt& dealt, std::ostream* out) {
    *out << dealt.label << " " << dealt.hash;
}

// The packaged levels, so the boards are the designed ones.
class DailyBoards : public test::GameSceneTest {
protected:
    void SetUp() override { TempFolderTest::SetUp(); }
    void TearDown() override {
        test::restoreLocalClock();
        GameSceneTest::TearDown();
    }

    // A player's first look at the day's deal, in a process of its own seeded so.
    Dealt dealtOn(const std::string& date, int hour, std::uint64_t seed) {
        test::setUtcDay(date, hour);
        stopGame();
        startGame(TS_RESOURCES_DIR, seed);
        tap("OpenDaily");
        runFrames(1);
        tap("PlayDaily");
        runFor(1);
        const nlohmann::json seen = steps("dump\n").at(0);
        std::vector<std::string> pictures;
        for (const engine::Sprite& picture : game::DealRecord::lastDeal.pictures)
            pictures.push_back(picture ? picture->path : "<none>");
        return {seen["fair"]["dealHash"], seen["board"]["tiles"], pictures,
                game::GameStatic::indexBackgroundUnit, seen["labels"]["textCurrentlevel"]};
    }
};

TEST_F(DailyBoards, EveryPlayerIsDealtTheDaysBoardWhateverTheGamesSeedOrTheHour) {
    const Dealt first = dealtOn(firstDay, 12, 3);
    EXPECT_EQ(first.label, "Daily - 2027-01-02");
    EXPECT_FALSE(first.tiles.empty());
    EXPECT_EQ(dealtOn(firstDay, 12, 8), first) << "another seed";
    EXPECT_EQ(dealtOn(firstDay, 0, 5), first) << "just after midnight";
    EXPECT_EQ(dealtOn(firstDay, 23, 1), first) << "just before the next";
    const Dealt next = dealtOn("2027-01-03", 12, 3);
    EXPECT_EQ(next.label, "Daily - 2027-01-03");
    EXPECT_NE(next.hash, first.hash);
}

using DailyDeal = test::SelectScreens;

TEST_F(DailyDeal, AWinRecordsTheDaysTimeTapsAndStreakAndTheScreenSharesIt) {
    EXPECT_EQ(label("textDaily"), "Play today's deal") << "the home screen's line";
    openDaily();
    EXPECT_EQ(label("textToday"), firstDay);
    EXPECT_EQ(label("textTodayState"), "Play today's deal");
    EXPECT_FALSE(shown("ShareDaily")) << "nothing to share before a win";
    playDay(0);
    EXPECT_EQ(manager().textNextLevel->text, "Daily 2027-01-02 won");
    winThreeAtATime();
    ASSERT_TRUE(shown("panelWin"));

    const game::DailyRecord* day = dayRecord(firstDay);
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(day->won);
    EXPECT_FALSE(day->wonLate);
    EXPECT_EQ(day->fewestTaps, 36);
    EXPECT_GT(day->bestSeconds, 35 * 0.3f) << "36 taps 0.3 s apart";
    EXPECT_LT(day->bestSeconds, 13);
    EXPECT_EQ(game::GameStatic::records->dailyGames.won, 1);
    EXPECT_EQ(game::GameStatic::dataSpec->levelClassic, 1) << "no counter moves";
    const nlohmann::json daily = dump()["daily"];
    EXPECT_EQ(daily["date"], firstDay);
    EXPECT_EQ(daily["wonToday"], true);
    EXPECT_EQ(daily["streak"], 1);
    EXPECT_FLOAT_EQ(daily["bestTime"].get<float>(), day->bestSeconds);
    const std::string share = daily["share"];
    EXPECT_TRUE(std::regex_match(share, std::regex("Tile Safari daily 2027-01-02: won in 0:1[0-2], 0 hints, "
                                                   "0 undos, streak 1")))
            << share;

    tap("OpenDaily");
    runFrames(1);
    EXPECT_EQ(engine::activeScene(), "Daily") << "the win card leads back to the days";
    EXPECT_EQ(label("textTodayState"), "Won in " + share.substr(share.find("won in ") + 7, 4));
    EXPECT_EQ(label("textStreak"), "Streak 1 day");
    tap("ShareDaily");
    EXPECT_EQ(engine::share::lastShared(), share);
    restart();
    EXPECT_EQ(label("textDaily"), "Won, streak 1") << "the home screen's line, read back from the saves";
}

// What a player does on a day: win today's deal, win the deal of the day before, or nothing.
enum class Play { Today, Yesterday, Nothing };

struct DayPlayed {
    const char* date;
    Play play;
};

struct DaysCase {
    const char* name;
    std::vector<DayPlayed> days;
    std::int32_t streak;  // on the last day, once it is played
    const char* streakLine;
};

std::ostream& operator<<(std::ostream& out, const DaysCase& row) {
    return out << row.name;
}

class DailyStreakOfDays : public test::SelectScreens, public testing::WithParamInterface<DaysCase> {};

TEST_P(DailyStreakOfDays, FollowsTheDaysWonOnTheirDay) {
    for (const DayPlayed& day : GetParam().days) {
        test::setUtcDay(day.date);
        restart();
        if (day.play == Play::Nothing)
            continue;
        openDaily();
        playDay(day.play == Play::Today ? 0 : 1);
        winThreeAtATime();
        tap("OpenDaily");
        runFrames(1);
    }
    if (engine::activeScene() != "Daily")
        openDaily();
    EXPECT_EQ(dump()["daily"]["streak"], GetParam().streak);
    EXPECT_EQ(label("textStreak"), GetParam().streakLine);
}

INSTANTIATE_TEST_SUITE_P(
        Days, DailyStreakOfDays,
        testing::Values(
                DaysCase{"ThreeDaysInARow",
                         {{"2026-12-31", Play::Today}, {"2027-01-01", Play::Today}, {firstDay, Play::Today}},
                         3,
                         "Streak 3 days"},
                DaysCase{"YesterdayWonTodayOpen",
                         {{"2027-01-01", Play::Today}, {firstDay, Play::Nothing}},
                         1,
                         "Streak 1 day"},
                DaysCase{"ADayMissedEndsIt",
                         {{"2026-12-31", Play::Today},
                          {"2027-01-01", Play::Nothing},
                          {firstDay, Play::Nothing}},
                         0,
                         "Win today's deal to start a streak"},
                DaysCase{"AfterADayMissedItStartsAgain",
                         {{"2026-12-31", Play::Today}, {firstDay, Play::Today}},
                         1,
                         "Streak 1 day"},
                DaysCase{"APastDayWonLateJoinsNone",
                         {{"2026-12-31", Play::Today}, {firstDay, Play::Yesterday}, {firstDay, Play::Today}},
                         1,
                         "Streak 1 day"}),
        test::rowName);

TEST_F(DailyDeal, APastDaysWinCountsForThatDayAsWonLater) {
    openDaily();
    playDay(1);
    EXPECT_EQ(label("textCurrentlevel"), "Daily - 2027-01-01");
    winThreeAtATime();
    const game::DailyRecord* day = dayRecord("2027-01-01");
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(day->won);
    EXPECT_TRUE(day->wonLate);
    EXPECT_EQ(dayRecord(firstDay), nullptr) << "today is not played by it";
    EXPECT_EQ(dump()["daily"]["streak"], 0);
    tap("OpenDaily");
    runFrames(1);
    EXPECT_EQ(label("textDayState1").rfind("Won later in ", 0), 0u) << label("textDayState1");
    EXPECT_EQ(label("textTodayState"), "Play today's deal");
}

TEST_F(DailyDeal, EachOfTheSevenDaysBeforeShowsItsDateAndPlaysItsOwnDeal) {
    std::set<std::string> hashes;
    for (int ago = 1; ago <= 7; ++ago) {
        openDaily();
        const std::string date = game::calendarDate(*game::calendarDayNumber(firstDay) - ago);
        EXPECT_EQ(label("textDay" + std::to_string(ago)), date);
        EXPECT_EQ(label("textDayState" + std::to_string(ago)), "Not played");
        playDay(ago);
        EXPECT_EQ(label("textCurrentlevel"), "Daily - " + date);
        hashes.insert(dump()["fair"]["dealHash"].get<std::string>());
        tap("clickButtonPause");
        tap("OpenHome");
        runFrames(1);
    }
    EXPECT_EQ(hashes.size(), 7u) << "a deal of its own each day";
}

// Pause, the lose card's undo, same deal and retry, home and the back key: as in Classic, and every
// way back onto the board plays the same day's deal.
TEST_F(DailyDeal, PauseTheLoseCardAndTheBackKeyWorkAsInClassic) {
    openDaily();
    playDay(1);
    const std::string deal = dump()["fair"]["dealHash"];
    tap("clickButtonPause");
    EXPECT_TRUE(shown("panelPause"));
    tap("clickButtonContinue");
    EXPECT_FALSE(shown("panelPause"));
    tap("clickButtonPause");
    tap("OpenGameWithMode");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Daily - 2027-01-01") << "the pause's replay plays the same day";
    EXPECT_EQ(dump()["fair"]["dealHash"], deal);

    fillTheTray();
    runFor(2.5f);
    ASSERT_TRUE(shown("panelLose"));
    EXPECT_EQ(label("textFailed"), "2027-01-01 failed");
    ASSERT_NE(dayRecord("2027-01-01"), nullptr) << "a loss counts for its day";
    EXPECT_FALSE(dayRecord("2027-01-01")->won);
    tap("clickButtonUndoLoss");
    runFor(0.5f);
    EXPECT_FALSE(shown("panelLose"));
    EXPECT_TRUE(game::GameStatic::isClickable);
    tap(boardTiles().front().name);
    fillTheTray();
    runFor(2.5f);
    ASSERT_TRUE(shown("panelLose"));
    tap("clickButtonSameDeal");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Daily - 2027-01-01");
    EXPECT_EQ(dump()["fair"]["dealHash"], deal);
    fillTheTray();
    runFor(2.5f);
    tap("OpenGameWithMode");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Daily - 2027-01-01") << "Retry deals the same day anew: alike";
    EXPECT_EQ(dump()["fair"]["dealHash"], deal);

    engine::input::backKey();
    runFrames(1);
    EXPECT_EQ(engine::toast::current()->text, "Please click BACK again to exit");
    EXPECT_EQ(engine::activeScene(), "GameClassic");
    fillTheTray();
    runFor(2.5f);
    tap("OpenHome");
    runFrames(1);
    EXPECT_EQ(engine::activeScene(), "Home");
    EXPECT_TRUE(boardTiles().empty());
    EXPECT_EQ(game::GameStatic::records->dailyGames.played, 3) << "the game lost, undone and lost again once";
}

}  // namespace
