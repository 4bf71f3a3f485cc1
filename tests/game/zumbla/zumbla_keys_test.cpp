// A Zumbla run played to its end with the keyboard only, through its scenario: three of one animal
// sent to the queue by the direction keys and Return, a pause by P with the focus back where it was
// after it, the chain at the goal, the game-over card, and home.
#include <filesystem>

#include "tests/ScenarioFile.h"
#include "tests/app/ScenarioHarness.h"

namespace {

TEST(ZumblaKeys, ARunIsPlayedWithKeysToItsEndAndHome) {
    const test::ScenarioSetup setup = test::returningPlayer();
    const test::ScenarioRun run =
            test::runScenario(test::scenarioFile("zumbla_keys_match_pause_end_home"), setup);
    std::filesystem::remove_all(setup.dataDir);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 6u);
    EXPECT_EQ(run.dumps[0]["scene"], "Zumbla");
    EXPECT_EQ(run.dumps[0]["focus"], "z13");
    const nlohmann::json& matched = run.dumps[1];
    EXPECT_EQ(matched["zumbla"]["score"], 1);
    EXPECT_EQ(matched["zumbla"]["queue"], nlohmann::json({0, 0, 0, 0, 0, 0, 0}));
    const std::string kept = matched["focus"];
    EXPECT_TRUE(matched["zumbla"]["tiles"].contains(kept)) << "the focus went on to a tile of the chain";
    EXPECT_EQ(run.dumps[2]["focus"], "clickButtonContinue");
    EXPECT_EQ(run.dumps[3]["focus"], kept);
    EXPECT_TRUE(run.dumps[4]["zumbla"]["isGameOver"]);
    EXPECT_EQ(run.dumps[4]["focus"], "OpenZumbla");
    EXPECT_EQ(run.dumps[5]["scene"], "Home");
    EXPECT_EQ(run.dumps[5]["labels"]["textLevelZumbla"], "Best score 1");
}

}  // namespace
