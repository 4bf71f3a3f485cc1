// An Endless run played to its end with the keyboard only, through its scenario: three alike
// selected by the direction keys and Return, a pause by P with the focus back where it was after
// it, the game-over card, and home.
#include <filesystem>

#include "tests/ScenarioFile.h"
#include "tests/app/ScenarioHarness.h"

namespace {

using nlohmann::json;

TEST(EndlessKeys, ARunIsPlayedWithKeysToItsEndAndHome) {
    const test::ScenarioSetup setup = test::returningPlayer();
    const test::ScenarioRun run =
            test::runScenario(test::scenarioFile("endless_keys_three_pause_end_home"), setup);
    std::filesystem::remove_all(setup.dataDir);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 6u);
    EXPECT_EQ(run.dumps[0]["scene"], "Endless");
    EXPECT_EQ(run.dumps[0]["focus"], "u2");
    const json& three = run.dumps[1];
    EXPECT_EQ(three["endless"]["score"], 3);
    EXPECT_EQ(three["sounds"], json({"tapEndless", "tapEndless", "match"}));
    const std::string kept = three["focus"];
    EXPECT_TRUE(three["endless"]["tiles"].contains(kept)) << "the focus went on to a tile in play";
    EXPECT_TRUE(test::shows(run.dumps[2], "panelPause"));
    EXPECT_EQ(run.dumps[2]["focus"], "clickButtonContinue");
    EXPECT_EQ(run.dumps[3]["timeScale"], 1);
    EXPECT_EQ(run.dumps[3]["focus"], kept);
    EXPECT_TRUE(run.dumps[4]["endless"]["isGameOver"]);
    EXPECT_EQ(run.dumps[4]["focus"], "OpenEndless");
    EXPECT_EQ(run.dumps[5]["scene"], "Home");
    EXPECT_EQ(run.dumps[5]["labels"]["textLevelEndless"], "Best score 3");
}

}  // namespace
