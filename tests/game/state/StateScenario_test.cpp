// The state scenarios end to end: the first run's files, and the switches rewriting the data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/state/GameStatic.h"
#include "tests/FreshProcess.h"
#include "tests/SavedMembers.h"
#include "tests/ScenarioFile.h"
#include "tests/app/ScenarioHarness.h"
#include "tests/game/state/FirstRunSave.h"

namespace {

using nlohmann::json;

using test::defaultData;

// Each run is a new process as far as the shared state goes.
class StateScenario : public testing::Test, protected test::FreshProcess {};

// The first dump comes before any frame: "Home" is built, its loader has run, its home screen has not.
// The data file is checked to the byte, as a first run writes it, and memory holds the same defaults.
TEST_F(StateScenario, AFirstRunShowsBothSaveFilesWithTheirDefaults) {
    test::ScenarioRun run = test::runScenario(test::scenarioFile("state_first_run"));
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u);
    const json& built = run.dumps[0];
    EXPECT_EQ(built["files"]["DataSpec.json"], defaultData);
    EXPECT_EQ(built["files"]["Tutorial.json"],
              R"({"hasShowTutorial":false,"hasShowEndless":false,"hasShowZumbla":false})");
    EXPECT_EQ(built["game"]["typeGame"], "None");
    EXPECT_EQ(built["game"]["dataSpec"], json::parse(defaultData));
    EXPECT_EQ(built["game"]["tutorialSpec"]["hasShowTutorial"], false);
    EXPECT_EQ(built["camera"]["orthographicSize"], 8.5);
    EXPECT_EQ(built["timeScale"], 1.0);

    const json& opened = run.dumps[1];
    EXPECT_EQ(opened["files"]["DataSpec.json"], defaultData);
    EXPECT_EQ(opened["files"]["Tutorial.json"],
              R"({"hasShowTutorial":true,"hasShowEndless":false,"hasShowZumbla":false})");
    EXPECT_EQ(opened["game"]["typeGame"], "None");
}

TEST_F(StateScenario, TheSwitchesRewriteTheDataFileAndTheirIconsFollow) {
    test::ScenarioRun run = test::runScenario(test::scenarioFile("state_switches"));
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3u);

    const std::string soundOff = run.dumps[0]["files"]["DataSpec.json"];
    EXPECT_TRUE(test::holdsMembers(soundOff, {{"isSoundOn", false}, {"isMusicOn", true}}));
    EXPECT_TRUE(test::shows(run.dumps[0], "soundOff"));
    EXPECT_FALSE(test::shows(run.dumps[0], "soundOn"));

    const std::string bothOff = run.dumps[1]["files"]["DataSpec.json"];
    EXPECT_TRUE(test::holdsMembers(bothOff, {{"isSoundOn", false}, {"isMusicOn", false}}));
    EXPECT_TRUE(test::shows(run.dumps[1], "musicOff"));

    const json& again = run.dumps[2];
    EXPECT_EQ(again["game"]["dataSpec"]["isSoundOn"], false);
    EXPECT_TRUE(test::shows(again, "soundOff") && test::shows(again, "musicOff"));
    EXPECT_FALSE(test::shows(again, "soundOn") || test::shows(again, "musicOn"));
}

}  // namespace
