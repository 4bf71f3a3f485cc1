// The Zumbla scenario file end to end, and the Zumbla autoplay: both drive the real scenes from the
// home screen the way a player would.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "game/zumbla/ZumblaAutoplay.h"
#include "tests/SavedMembers.h"
#include "tests/ScenarioFile.h"
#include "tests/app/ScenarioHarness.h"
#include "tests/game/TutorialsSeen.h"
#include "tests/game/zumbla/ZumblaScene.h"

namespace {

// Runs Zumbla from outside its scene in two ways and reads what comes back as JSON. The scenario
// test plays a file of steps and compares the state dumps taken along the way, each against what
// the step before it should have changed. The autoplay tests first parse the command line's
// options, then let the bot play inside the fixture's engine and check its report line by line
// against the saved data.
TEST(ZumblaScenario, HomeToARunWithAMatchThenPauseContinueAndHome) {
    const test::ScenarioSetup setup = test::returningPlayer();
    const test::ScenarioRun run =
            test::runScenario(test::scenarioFile("zumbla_home_match_pause_home"), setup);
    // The dumps are already in memory, and a failed ASSERT returns at once, so the folder is
    // removed before the first of them.
    std::filesystem::remove_all(setup.dataDir);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 5u);

    const nlohmann::json& queued = run.dumps[0];
    EXPECT_EQ(queued["scene"], "Zumbla");
    EXPECT_EQ(queued["zumbla"]["queueTiles"][0], "z14");
    EXPECT_EQ(queued["zumbla"]["queueTiles"][1], "z12") << "the second of its kind joins the first";
    EXPECT_EQ(queued["zumbla"]["queueTiles"][2], "z13");

    // The three alike have left together, so z13 moves from index 2 to the front.
    const nlohmann::json& matched = run.dumps[1];
    EXPECT_EQ(matched["zumbla"]["score"], 1);
    EXPECT_EQ(matched["labels"]["textScore"], "1");
    EXPECT_EQ(matched["zumbla"]["queueTiles"][0], "z13") << "the queue closed up";
    EXPECT_EQ(matched["sounds"], (nlohmann::json{"tapUnit", "match"}));

    const nlohmann::json& paused = run.dumps[2];
    EXPECT_EQ(paused["timeScale"], 0.0);
    EXPECT_TRUE(test::shows(paused, "panelPause"));
    EXPECT_FALSE(test::shows(paused, "clickButtonPause"));
    // One frame, 1/60 s or about 0.017, passes before the pause holds. Had time run on, the
    // difference would be above 2; the tolerance is far below a frame.
    EXPECT_NEAR(paused["time"].get<double>(), matched["time"].get<double>() + 1.0 / 60, 1e-3)
            << "game time stood still for the two paused seconds";

    const nlohmann::json& resumed = run.dumps[3];
    EXPECT_EQ(resumed["timeScale"], 1.0);
    EXPECT_FALSE(test::shows(resumed, "panelPause"));
    EXPECT_TRUE(test::shows(resumed, "clickButtonPause"));

    const nlohmann::json& home = run.dumps[4];
    EXPECT_EQ(home["scene"], "Home");
    EXPECT_TRUE(home["zumbla"].is_null());
    // The run had scored 1 when it was left, so a 0 here shows that leaving by the pause panel did
    // not record it.
    EXPECT_EQ(home["labels"]["textLevelZumbla"], "Best score 0") << "only a finished run saves its score";
}

TEST(ZumblaAutoplayOptions, TakeRunsWithoutLevels) {
    const app::ParseResult parsed = app::parseCommandLine({"--autoplay", "zumbla", "--runs", "4"});
    // Checked before the options are dereferenced below.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->autoplay, "zumbla");
    EXPECT_EQ(parsed.options->runs, 4);
}

class ZumblaAutoplayRuns : public test::ZumblaScene {};

// Two runs: in and out of the scene by its buttons, each reported, then home with the best saved.
TEST_F(ZumblaAutoplayRuns, PlaysRunsToTheirEndAndReportsEach) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(game::ZumblaAutoplay(engine::Engine::current(), out, err).run(2), 0) << err.str();
    std::vector<nlohmann::json> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
        lines.push_back(nlohmann::json::parse(line));
    // One line for each of the two runs, then a summary line.
    ASSERT_EQ(lines.size(), 3u);
    std::int32_t best = 0;
    for (std::size_t run = 0; run < 2; ++run) {
        // Runs are numbered from one in the report, while the lines are indexed from zero.
        EXPECT_EQ(lines[run]["run"], run + 1);
        EXPECT_GT(lines[run]["taps"], 0);
        EXPECT_GT(lines[run]["score"], 0) << "the bot makes matches";
        // The higher of the two scores is worked out here on its own, then compared with both the
        // summary and the save file.
        best = std::max(best, lines[run]["score"].get<std::int32_t>());
    }
    EXPECT_EQ(lines[2]["runs"], 2);
    EXPECT_EQ(lines[2]["bestScore"], best);
    EXPECT_EQ(engine::activeScene(), "Home");
    EXPECT_TRUE(test::holdsMembers(savedData(), {{"bestScoreZumbla", best}}));
}

}  // namespace
