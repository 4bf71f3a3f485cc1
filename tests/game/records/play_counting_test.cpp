// Counting through the real scenes, as a player plays from the home screen: a board win counts once
// with its stars and its time (the pause panel's time left out), a board loss counts once, an Endless or
// Zumbla run counts once when it ends, and a bot's autoplay counts nothing. The progress file keeps its
// members as they were.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/BotPlayer.h"
#include "game/board/bot/Autoplay.h"
#include "game/endless/EndlessBot.h"
#include "game/endless/EndlessManager.h"
#include "game/endless/Endless_Unit.h"
#include "game/zumbla/ZumblaManager.h"
#include "tests/SavedMembers.h"
#include "tests/game/board/scenes/ClassicScene.h"
#include "tests/game/state/FirstRunSave.h"

namespace {

using nlohmann::json;
using test::Layers;

// Compares two views of the same counts: the records the running game reports in a dump, and the
// Records.json text that the dump carries among its files. When both agree, the count has also
// been saved.
class PlayCounting : public test::ClassicScene {
protected:
    json dumped() { return steps("dump\n").at(0); }
    json records() { return dumped()["records"]; }
    // The file is held in the dump as a string, so it is parsed a second time. Before the first
    // save the entry is null and get<std::string>() would throw, so this serves only tests that
    // expect a save.
    json savedRecords() { return json::parse(dumped()["files"]["Records.json"].get<std::string>()); }

    // Taps threes as the Endless bot chooses them until one three is matched.
    void matchOneThree(game::EndlessManager& manager) {
        // Ends on the first score above zero, or after 600 tries. Each try either taps one tile or
        // lets one frame pass, so the lines can rise until the bot finds something to tap.
        for (int tries = 0; tries < 600 && manager.currentScore == 0; ++tries) {
            // Built anew on each try, because heights and clicked states change with every frame
            // and tap.
            std::vector<game::EndlessTileSight> sight;
            for (engine::Object* tile : engine::findAllWithTag(game::GameStatic::TagUnit)) {
                const auto& unit = *tile->get<game::Endless_Unit>();
                sight.push_back({tile->name(), unit.value, tile->position().y, unit.isClicked});
            }
            // An empty name means the bot has no tap to make at the moment.
            const std::string choice = game::chooseEndlessTap(sight);
            if (choice.empty())
                runFrames(1);
            else
                tap(choice);
        }
        // One three scores 3, so a higher score would mean that more was matched than the caller
        // counts on.
        ASSERT_EQ(manager.currentScore, 3);
    }
};

TEST_F(PlayCounting, ABoardWinCountsOnceWithItsStarsAndItsTime) {
    // A board of three tiles is won with a single three, which is where the 3 in tilesMatched
    // comes from.
    writeClassic(1, Layers{{39, 40, 41}});
    tap("OpenGameClassic");
    runFor(1);
    tapUntilWon();
    runFor(2);  // the win card has slid in and shown its stars

    const json classic = records()["classic"];
    EXPECT_EQ(classic["played"], 1);
    EXPECT_EQ(classic["won"], 1);
    EXPECT_EQ(classic["streak"], 1);
    EXPECT_EQ(classic["tilesMatched"], 3);
    // Stars are kept by level number: level 1 was won with three.
    EXPECT_EQ(classic["stars"], json::parse(R"({"1":3})")) << "no booster pressed";
    EXPECT_GT(classic["bestSeconds"].get<float>(), 0);
    // The second run before the first tap is not in this time, or it would be above 1.
    EXPECT_LT(classic["bestSeconds"].get<float>(), 0.2f) << "three taps a frame apart";
    EXPECT_EQ(savedRecords()["classic"], classic);
    EXPECT_EQ(records()["travel"]["played"], 0);

    const json dataSpec = test::membersOf(savedData());
    const json before = test::membersOf(test::defaultData);
    // The same number of members as in the default data shows that counting has added nothing to
    // the progress file; only the level has moved on, from 1 to 2.
    EXPECT_EQ(dataSpec.size(), before.size()) << savedData();
    EXPECT_TRUE(test::holdsMembers(savedData(), {{"levelClassic", 2}}));
}

TEST_F(PlayCounting, ThePausePanelStopsTheClockOfABoardWin) {
    writeClassic(1, Layers{{39, 40, 41}});
    tap("OpenGameClassic");
    runFor(1);
    // One tile is tapped before the pause so that the clock is already running when the panel
    // opens; time before the first tap does not count. The rest of the board is left for after the
    // pause.
    tap(boardTiles().front().name);
    tap("clickButtonPause");
    runFor(5);
    tap("clickButtonContinue");
    runFor(1);
    tapUntilWon();
    runFor(2);
    const float seconds = records()["classic"]["bestSeconds"].get<float>();
    // The time expected is the second after the pause and a few frames of taps. With the pause
    // counted it would be above 6, and with a clock that never went on again it would stay below
    // 1.
    EXPECT_GT(seconds, 1) << "the second after the pause counts";
    EXPECT_LT(seconds, 1.5f) << "the five seconds of the pause do not";
}

// Level 1 is won first without a booster and then with one, and keeps its 3 stars. Level 2, won
// only with the booster, gets 2, which shows that the booster does lower the stars and that the 3
// is a best kept from the earlier win.
TEST_F(PlayCounting, AWinWithABoosterKeepsTheLevelsBestStars) {
    writeClassic(1, Layers{{39, 40, 41}, {}, {27, 28, 29}});
    writeClassic(2, Layers{{39, 40, 41}, {}, {27, 28, 29}});
    play(game::TypeGame::Classic, 1);
    tapUntilWon();
    runFor(2);
    play(game::TypeGame::Classic, 1);
    tap("ButtonRefreshScript");
    runFor(1);
    tapUntilWon();
    runFor(2);
    play(game::TypeGame::Classic, 2);
    tap("ButtonRefreshScript");
    runFor(1);
    tapUntilWon();
    runFor(2);
    EXPECT_EQ(records()["classic"]["stars"], json::parse(R"({"1":3,"2":2})"));
    EXPECT_EQ(records()["classic"]["won"], 3);
}

// The win on the first board brings the streak to 1, so that the loss on the second has something
// to end: the streak falls to 0 while bestStreak stays at 1, and played counts both boards.
TEST_F(PlayCounting, ABoardLossCountsOnceAndEndsTheStreak) {
    writeClassic(1, Layers{{39, 40, 41}});
    writeClassic(2, Layers{test::firstCells(36)});
    tap("OpenGameTravel");
    runFor(1);
    tapUntilWon();
    runFor(2);
    tap("OpenGameWithMode");
    runFor(1);
    fillTheTray();
    runFor(3);  // the loss presentation, then its card

    const json travel = records()["travel"];
    EXPECT_EQ(travel["played"], 2);
    EXPECT_EQ(travel["won"], 1);
    EXPECT_EQ(travel["streak"], 0);
    EXPECT_EQ(travel["bestStreak"], 1);
    EXPECT_EQ(savedRecords()["travel"], travel);
}

// Three presses, two counted: the first comes before any tile is taken, and each of the others
// takes back the one tile tapped before it.
TEST_F(PlayCounting, EveryUndoTakenCountsAndAPressWithNothingToUndoDoesNot) {
    writeClassic(1, Layers{{39, 40, 41}, {}, {27, 28, 29}});
    play(game::TypeGame::Classic, 1);
    tap("ButtonUndo");  // nothing to take back yet
    tap(boardTiles().front().name);
    runFor(0.5f);
    tap("ButtonUndo");
    runFor(0.5f);
    tap(boardTiles().front().name);
    runFor(0.5f);
    tap("ButtonUndo");
    runFor(0.5f);
    EXPECT_EQ(records()["classic"]["undos"], 2);
}

TEST_F(PlayCounting, AnEndlessAndAZumblaRunCountOnceWhenTheyEnd) {
    tap("OpenEndless");
    runFrames(1);
    auto& endless = *named("EndlessManager")->get<game::EndlessManager>();
    matchOneThree(endless);
    // Called twice on purpose: the run is to count once even if its end is reported again. The
    // three matched before gives the 3 in tilesMatched.
    endless.gameOver();
    endless.gameOver();
    runFor(2);
    // Comparing the whole object also shows that the Endless records hold these two members and no
    // others.
    EXPECT_EQ(records()["endless"], json::parse(R"({"played":1,"tilesMatched":3})"));

    tap("OpenHome");
    runFrames(1);
    tap("OpenZumbla");
    runFrames(2);
    auto& zumbla = *named("ZumblaManager")->get<game::ZumblaManager>();
    zumbla.gameOver();
    zumbla.gameOver();
    runFor(2);
    EXPECT_EQ(records()["zumbla"]["played"], 1);
    EXPECT_EQ(savedRecords()["endless"], records()["endless"]);
    EXPECT_EQ(savedRecords()["zumbla"], records()["zumbla"]);
}

// The bot wins two levels, which moves levelClassic from 1 to 3. That check matters: without it
// the zeros below could also come from a bot that played nothing. Progress is kept, while the
// records of every mode stay untouched.
TEST_F(PlayCounting, AutoplayCountsNothing) {
    writeClassic(1, Layers{{39, 40, 41}});
    writeClassic(2, Layers{test::firstCells(36)});
    app::BotPlayer bot;
    std::ostringstream out;
    std::ostringstream err;
    game::Autoplay autoplay(engine(), bot, out, err);
    ASSERT_EQ(autoplay.run({game::TypeGame::Classic, 1, 2, 1}), 0) << err.str();
    EXPECT_TRUE(test::holdsMembers(savedData(), {{"levelClassic", 3}})) << "the bot won both levels";

    for (const char* mode : {"classic", "travel", "unlimited", "endless", "zumbla"}) {
        EXPECT_EQ(records()[mode]["played"], 0) << mode;
        EXPECT_EQ(records()[mode]["tilesMatched"], 0) << mode;
    }
    // An empty object and not null: the member is there even when no level has stars.
    EXPECT_EQ(records()["classic"]["stars"], json::object());
    EXPECT_TRUE(dumped()["files"]["Records.json"].is_null()) << "never saved";
}

}  // namespace
