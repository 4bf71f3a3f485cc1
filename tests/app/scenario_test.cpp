// The scenario runner end to end on the smoke scene: real taps, frames, dumps and faults.
#include <gtest/gtest.h>

#include "tests/TableNames.h"
#include "tests/app/ScenarioHarness.h"

namespace {

// Runs whole scenario texts through test::runScenario on the smoke scene and checks the status,
// the JSON dumps and the error text. Steps act in order on one running scene, so each dump shows
// the state left by the lines above it. The faulty scenarios come from a table and must each end
// with status 2 and exactly the message in their row.
test::ScenarioSetup smokeScene() {
    test::ScenarioSetup setup;
    setup.firstScene = "Smoke";
    return setup;
}

TEST(Scenario, TapsThroughRealHitTestingAndDumpsTheObservableState) {
    test::ScenarioRun run = test::runScenario(
            "# the smoke scene counts taps on its button\n"
            "frames 2\n"
            "tap ButtonTap\n"
            "tap ButtonTap\n"
            "wait 1.5\n"
            "dump\n",
            smokeScene());
    ASSERT_EQ(run.status, 0) << run.errors;
    // The count is asserted before the first dump is indexed.
    ASSERT_EQ(run.dumps.size(), 1u);
    const nlohmann::json& dump = run.dumps[0];
    EXPECT_EQ(dump["scene"], "Smoke");
    // The steps add up to 94: 2 from "frames 2", 90 from "wait 1.5" at 60 a second, and the other
    // 2 for the two taps. A change in how many frames a tap takes shows up here.
    EXPECT_EQ(dump["frame"], 94);
    EXPECT_EQ(dump["labels"]["Taps"], "Taps: 2");
    // 94 frames are a little over one and a half seconds, so one whole second has been counted.
    EXPECT_EQ(dump["labels"]["Seconds"], "Routine: 1 s");
    EXPECT_EQ(dump["labels"]["Vietnamese"], "Bấm lần nữa để thoát");
    EXPECT_EQ(dump["timeScale"], 1.0);
    EXPECT_EQ(dump["music"]["clip"], nullptr);
    std::vector<std::string> shown = dump["shown"];
    EXPECT_EQ(shown.front(), "MainCamera");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ButtonTap"), shown.end());
}

TEST(Scenario, KeysAndGamepadButtonsMoveTheFocusAndPressWhatItShows) {
    // The dumps fall before any key, after the first key, and after the two presses, so indexes 0,
    // 1 and 2 below follow that order.
    test::ScenarioRun run = test::runScenario(
            "frames 2\n"
            "dump\n"
            "key Right\n"
            "dump\n"
            "key Return\n"
            "pad a\n"
            "dump\n",
            smokeScene());
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3u);
    EXPECT_EQ(run.dumps[0]["focus"], nullptr) << "no ring before the first key";
    EXPECT_EQ(run.dumps[1]["focus"], "ButtonTap");
    EXPECT_EQ(run.dumps[1]["labels"]["Taps"], "Taps: 0") << "the first key only shows the ring";
    // Return and the gamepad's a button each add one tap to the focused button, so both devices
    // act on the same focus.
    EXPECT_EQ(run.dumps[2]["labels"]["Taps"], "Taps: 2");
}

// The message is the complete error output, with file name, line number and final newline, and is
// compared as a whole.
struct FaultCase {
    const char* steps;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.steps;
}

class ScenarioFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ScenarioFaults, AFaultyStepNamesItsLineAndEndsWithStatusTwo) {
    test::ScenarioRun run = test::runScenario(GetParam().steps, smokeScene());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
        Faults, ScenarioFaults,
        testing::Values(
                FaultCase{"frames 1\n\nfly away\n", "test.scenario:3: unknown step \"fly\"\n"},
                FaultCase{"scene Nowhere\n", "test.scenario:1: unknown scene \"Nowhere\"\n"},
                FaultCase{"# comment\ntap Ghost\n", "test.scenario:2: no active object named \"Ghost\"\n"},
                FaultCase{"frames many\n", "test.scenario:1: frames needs a whole number\n"},
                FaultCase{"frames 9223372036854775807\n",
                          "test.scenario:1: frames takes at most 216000, an hour of play\n"},
                FaultCase{"frames 216001\n",
                          "test.scenario:1: frames takes at most 216000, an hour of play\n"},
                FaultCase{"frames 5 extra words\n",
                          "test.scenario:1: frames takes nothing more, not \"extra words\"\n"},
                FaultCase{"frames 1\ndump now\n", "test.scenario:2: dump takes nothing more, not \"now\"\n"},
                FaultCase{"key back twice\n", "test.scenario:1: key takes nothing more, not \"twice\"\n"},
                FaultCase{"tapat 10x 5\n", "test.scenario:1: tapat needs two pixel coordinates\n"},
                FaultCase{"key Nowhere\n",
                          "test.scenario:1: key needs a key name SDL knows (Right, Return, space, h) or back, "
                          "not Nowhere\n"},
                FaultCase{"frames 1\npad\n",
                          "test.scenario:2: pad needs a gamepad button name (a, b, start, dpright)\n"}),
        test::rowName);

}  // namespace
