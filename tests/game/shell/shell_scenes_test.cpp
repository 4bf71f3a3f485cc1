// The advert pacing and the back key through the real scenes, headless: board endings in a row that
// bring the house advert on the fifth end panel, and the back key quitting from Home and GameClassic.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "game/shell/IntersAdsScript.h"
#include "platform/ads.h"
#include "platform/device.h"
#include "tests/GameClock.h"
#include "tests/ScenarioFile.h"
#include "tests/TableNames.h"
#include "tests/app/ScenarioHarness.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using nlohmann::json;
using test::Layers;

// The packaged settings with an advert unit added, as a build that configures one has them: the
// house advert then stands in for the advertising network.
std::string settingsWithAdvertUnit() {
    json settings = json::parse(engine::loadText("settings").value_or("{}"));
    settings[game::IntersAdsScript::unitIdSetting] = "house-advert";
    return settings.dump();
}

// The board scene with the packaged settings and a set clock.
class EndingsInScenes : public test::ClassicScene {
protected:
    void SetUp() override {
        ClassicScene::SetUp();
        ASSERT_TRUE(engine::device::loadSettings(engine::loadText("settings").value_or("")));
        test::setLocalClock("2026-12-24T20:30:00");
    }
    void TearDown() override {
        test::restoreLocalClock();
        engine::device::loadSettings("{}");
        ClassicScene::TearDown();
    }

    // The dump is const, and on a const json operator[] requires the key to exist. It suits only
    // dumps that contain shell and pacer.
    static const json& pacer(const json& dump) { return dump["shell"]["pacer"]; }

    // Five levels played to their end from the home screen, each the next or the same again from its
    // end panel; the player stays on the fourth end panel until the advert it requested may show.
    void fiveEndings(const std::function<void()>& playToTheEnd) {
        // The first board is reached from the home menu. The later ones are reached from the end
        // panel through OpenGameWithMode, which keeps the Classic mode chosen here.
        tap("OpenGameClassic");
        for (int ending = 1; ending <= 5; ++ending) {
            runFor(1);
            playToTheEnd();
            // 1.3 s is enough for an end panel to appear. The fourth ending requests the advert,
            // which may not show within ten seconds, so the wait of 11 s there lets the fifth
            // ending show it.
            runFor(ending == 4 ? 11 : 1.3f);
            // Nothing is tapped after the fifth ending, so the caller finds that end panel and the
            // advert still on screen.
            if (ending < 5)
                tap("OpenGameWithMode");
        }
    }
};

// The desktop and the browser have no advertising network: the packaged settings name no advert
// unit, so the pacer counts the endings and requests nothing, and no advert ever shows.
TEST_F(EndingsInScenes, ThePackagedSettingsRequestNoAdvertAndThePacerCountsOn) {
    EXPECT_EQ(engine::device::setting(game::IntersAdsScript::unitIdSetting), "");
    for (std::int32_t level = 1; level <= 5; ++level)
        writeClassic(level, Layers{{39, 40, 41}});
    const std::vector<json> dumps = steps(test::scenarioFile("advert_fifth_ending"));
    ASSERT_EQ(dumps.size(), 6u);
    for (const json& dump : dumps) {
        EXPECT_FALSE(pacer(dump)["advert"]);
        EXPECT_FALSE(dump["shell"]["houseAdvertShown"]);
        EXPECT_EQ(dump["timeScale"], 1);
    }
    EXPECT_EQ(pacer(dumps[0])["Count_GameOver"], 3);
    EXPECT_EQ(pacer(dumps[1])["Count_GameOver"], 4);
    EXPECT_FALSE(pacer(dumps[1])["isFirstTimes"]) << "the fourth ending still goes through the pacing";
    EXPECT_EQ(pacer(dumps[2])["Count_GameOver"], 5) << "never shown, so never started afresh";
}

// The same with an advert unit configured, as a build with an advertising network has it.
class AdvertInScenes : public EndingsInScenes {
protected:
    void SetUp() override {
        EndingsInScenes::SetUp();
        ASSERT_TRUE(engine::device::loadSettings(settingsWithAdvertUnit()));
        ASSERT_FALSE(engine::device::setting(game::IntersAdsScript::unitIdSetting).empty());
    }
};

TEST_F(AdvertInScenes, TheFifthEndPanelShowsTheHouseAdvertAndTheGameStandsStillUntilItIsClosed) {
    for (std::int32_t level = 1; level <= 5; ++level)
        writeClassic(level, Layers{{39, 40, 41}});
    const std::vector<json> dumps = steps(test::scenarioFile("advert_fifth_ending"));
    ASSERT_EQ(dumps.size(), 6u);

    EXPECT_EQ(pacer(dumps[0])["Count_GameOver"], 3) << "three endings request nothing";
    EXPECT_FALSE(pacer(dumps[0])["advert"]);
    EXPECT_TRUE(pacer(dumps[0])["isFirstTimes"]);

    const json& fourth = dumps[1];
    EXPECT_EQ(pacer(fourth)["Count_GameOver"], 4);
    EXPECT_TRUE(pacer(fourth)["advert"]) << "the fourth ending requests at once";
    EXPECT_FALSE(pacer(fourth)["isFirstTimes"]);
    EXPECT_FALSE(pacer(fourth)["isLoad"]);
    EXPECT_EQ(pacer(fourth)["timeLoadAds"], "2026-12-24T20:30:00");
    EXPECT_FALSE(fourth["shell"]["houseAdvertShown"]) << "nothing shows within ten seconds of the request";

    const json& shown = dumps[2];
    EXPECT_EQ(shown["game"]["dataSpec"]["levelClassic"], 6);
    EXPECT_TRUE(shown["shell"]["houseAdvertShown"]);
    EXPECT_EQ(pacer(shown)["Count_GameOver"], 0);
    EXPECT_FALSE(pacer(shown)["isLoad"]);
    EXPECT_EQ(shown["timeScale"], 0);

    const json& later = dumps[3];
    EXPECT_TRUE(later["shell"]["houseAdvertShown"]);
    EXPECT_EQ(later["time"], shown["time"]) << "three seconds under the advert take no game time";

    const json& closed = dumps[4];
    EXPECT_FALSE(closed["shell"]["houseAdvertShown"]);
    EXPECT_EQ(closed["timeScale"], 1);
    EXPECT_FALSE(pacer(closed)["advertLoaded"]);

    const json& after = dumps[5];
    EXPECT_GT(after["time"].get<double>(), closed["time"].get<double>() + 1.2);
    EXPECT_NEAR(named("panelWinMovement")->position().y, named("panelPositionCenter")->position().y, 1e-3)
            << "the win card slides in once the game runs again";
}

TEST_F(AdvertInScenes, LosePanelsCountAsOccasionsAndShowTheAdvertWhenTheyAppear) {
    writeClassic(1, Layers{test::firstCells(36)});
    fiveEndings([this] { fillTheTray(); });
    runFrames(2);
    EXPECT_TRUE(shown("panelLose"));
    EXPECT_TRUE(engine::ads::shownHouseAdvert());
    EXPECT_EQ(engine::timeScale(), 0);
    EXPECT_EQ(game::IntersAdsScript::IntersAdsStatic->countGameOver(), 0);
}

TEST_F(AdvertInScenes, FollowingTheAdvertOpensTheGamesPageAndTheGameRunsOn) {
    for (std::int32_t level = 1; level <= 5; ++level)
        writeClassic(level, Layers{{39, 40, 41}});
    fiveEndings([this] { tapUntilWon(); });
    ASSERT_TRUE(engine::ads::shownHouseAdvert());
    const engine::ads::HouseAdvertLayout layout = engine::ads::houseAdvertLayout(engine::screenSize());
    steps("tapat " + std::to_string(layout.playCenter.x) + " " + std::to_string(layout.playCenter.y) +
          "\nframes 2\n");
    EXPECT_FALSE(engine::ads::shownHouseAdvert());
    EXPECT_EQ(engine::device::openedUrls().back(), engine::device::setting("projectPage"));
    EXPECT_EQ(engine::timeScale(), 1) << "the player is back in the game";
}

// ---- the back key ----

// A returning player's saves, so the home screen opens on its menu.
test::ScenarioSetup returningPlayer() {
    // No DataSpec.json is written, so apart from the tutorial flag the run starts without saved
    // levels or switches.
    test::ScenarioSetup setup;
    setup.dataDir = test::freshFolder();
    std::ofstream(setup.dataDir + "/Tutorial.json") << R"({"hasShowTutorial":true})";
    return setup;
}

struct BackKeyScene {
    const char* scene;
    const char* reachIt;  // steps that bring the run to the scene
};
std::ostream& operator<<(std::ostream& out, const BackKeyScene& row) {
    return out << row.scene;
}

class BackKeyQuits : public testing::TestWithParam<BackKeyScene> {
protected:
    // The runs change the static game state in this process, so it is reset after each row.
    void TearDown() override { game::GameStatic::resetForTests(); }
};

TEST_P(BackKeyQuits, TwoPressesPointThreeSecondsApartEndTheRunWithStatusZeroInThatScene) {
    test::ScenarioRun run =
            test::runScenario(GetParam().reachIt + test::scenarioFile("back_key_quits"), returningPlayer());
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u) << "the steps after the quit never run";

    const json& first = run.dumps[0];
    EXPECT_EQ(first["scene"], GetParam().scene);
    EXPECT_EQ(first["shell"]["toast"], "Please click BACK again to exit");
    EXPECT_EQ(first["shell"]["click"], 1);
    EXPECT_FALSE(first["shell"]["quit"]);

    const json& quit = run.dumps[1];
    EXPECT_EQ(quit["scene"], GetParam().scene) << "the back key never navigates";
    EXPECT_EQ(quit["shell"]["click"], 2);
    EXPECT_TRUE(quit["shell"]["quit"]);
    EXPECT_EQ(quit["frame"].get<int>() - first["frame"].get<int>(), 18) << "0.3 s at 60 frames a second";
}

// The first four rows use the home screen and its buttons. The last three scenes are opened
// directly with the scene step.
INSTANTIATE_TEST_SUITE_P(
        Scenes, BackKeyQuits,
        testing::Values(BackKeyScene{"Home", "frames 2\n"},
                        BackKeyScene{"GameClassic", "frames 2\ntap OpenGameClassic\nwait 1\n"},
                        BackKeyScene{"Endless", "frames 2\ntap OpenEndless\nwait 1\n"},
                        BackKeyScene{"Zumbla", "frames 2\ntap OpenZumbla\nwait 1\n"},
                        BackKeyScene{"MakeLevelClassic", "frames 2\nscene MakeLevelClassic\nframes 2\n"},
                        BackKeyScene{"MakeLevelUnlimited", "frames 2\nscene MakeLevelUnlimited\nframes 2\n"},
                        BackKeyScene{"RenameFile", "frames 2\nscene RenameFile\nframes 2\n"}),
        test::rowName);

}  // namespace
