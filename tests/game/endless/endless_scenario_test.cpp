// Endless end to end through scenarios: the scenario file (home, a run with a three, a pause, its end
// and home again, as the dumps show it), and the scene opened before the home screen loaded the saves.
#include <filesystem>

#include "tests/SavedMembers.h"
#include "tests/ScenarioFile.h"
#include "tests/app/ScenarioHarness.h"
#include "tests/game/TutorialsSeen.h"

namespace {

using nlohmann::json;

// One scenario runs to its end first, and its six dumps are then read in the order they were
// taken. The data folder is already removed by that time, so the saved file is checked from the
// copy inside a dump.
TEST(EndlessScenario, HomeToARunWithAThreeAPauseItsEndAndHomeAgain) {
    const test::ScenarioSetup setup = test::returningPlayer();
    const test::ScenarioRun run =
            test::runScenario(test::scenarioFile("endless_home_three_pause_end_home"), setup);
    std::filesystem::remove_all(setup.dataDir);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 6u);

    const json& opened = run.dumps[0];
    EXPECT_EQ(opened["scene"], "Endless");
    EXPECT_EQ(opened["endless"]["tiles"].size(), 15u);
    // Three tiles of one value have to be in play at the start for a three to be possible; the
    // next dump shows 15 - 3 = 12 tiles left.
    for (const char* name : {"u8", "u12", "u10"})
        EXPECT_EQ(opened["endless"]["tiles"][name]["v"], opened["endless"]["tiles"]["u8"]["v"]) << name;

    const json& three = run.dumps[1];
    EXPECT_EQ(three["endless"]["score"], 3);
    EXPECT_EQ(three["labels"]["textScore"], "3");
    EXPECT_EQ(three["endless"]["selection"], json::array());
    EXPECT_EQ(three["endless"]["tiles"].size(), 12u);
    // The third tap is heard as the match, not as another tap.
    EXPECT_EQ(three["sounds"], json({"tapEndless", "tapEndless", "match"}));

    const json& pausing = run.dumps[2];
    const json& paused = run.dumps[3];
    EXPECT_EQ(paused["timeScale"], 0);
    EXPECT_TRUE(test::shows(paused, "panelPause"));
    EXPECT_FALSE(test::shows(paused, "clickButtonPause"));
    // The dump taken before the pause is the reference, so a tile that moved or vanished during
    // the pause shows as a difference.
    EXPECT_EQ(paused["endless"]["tiles"], pausing["endless"]["tiles"]) << "frozen for five seconds";
    EXPECT_EQ(paused["sounds"], json::array());

    const json& over = run.dumps[4];
    EXPECT_TRUE(over["endless"]["isGameOver"]);
    EXPECT_TRUE(test::shows(over, "panelGameOver"));
    EXPECT_EQ(over["labels"]["textGameOverScore"], "Score 3");
    EXPECT_EQ(over["labels"]["textGameOverBest"], "New best score!");
    EXPECT_EQ(over["labels"]["textBestScore"], "Best Score : 3");
    EXPECT_EQ(over["endless"]["best"], 3);
    // Read from the game-over dump, which proves the save did not wait for the return home.
    const std::string savedAtTheEnd = over["files"]["DataSpec.json"];
    EXPECT_TRUE(test::holdsMembers(savedAtTheEnd, {{"bestScoreEndless", 3}}));

    const json& home = run.dumps[5];
    EXPECT_EQ(home["scene"], "Home");
    EXPECT_EQ(home["labels"]["textLevelEndless"], "Best score 3");
    EXPECT_EQ(home["endless"], nullptr);
}

TEST(EndlessScenario, OpenedBeforeTheSavesAreLoadedItGoesToTheHomeScreen) {
    // No data folder is prepared and the home screen is skipped, so the run starts with nothing
    // loaded.
    test::ScenarioSetup setup;
    setup.firstScene = "Endless";
    const test::ScenarioRun run = test::runScenario("frames 2\ndump\n", setup);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.dumps.at(0)["scene"], "Home");
}

}  // namespace
