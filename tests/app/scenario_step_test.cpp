// Scenario lines read into steps before they run: what each step's values become, up to the bounds.
#include "app/ScenarioStep.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/TableNames.h"

namespace {

using Kind = app::ScenarioStep::Kind;

// Hands single scenario lines to app::readScenarioStep and compares what comes back, without
// running any step. Each row of the table becomes one run of the parameterised test. The result
// carries a step, a fault text or, for blank and comment lines, neither.
struct StepCase {
    const char* line;
    Kind kind;
    long frames;
    std::vector<std::string> names;
};

// googletest uses this to print the row when a case fails, in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const StepCase& row) {
    return out << row.line;
}

class ScenarioSteps : public testing::TestWithParam<StepCase> {};

TEST_P(ScenarioSteps, ALineReadsAsItsStep) {
    const app::StepRead read = app::readScenarioStep(GetParam().line);
    // Stops here when there is no step, because the lines below dereference it.
    ASSERT_TRUE(read.step) << read.fault;
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(read.step->kind, GetParam().kind);
    EXPECT_EQ(read.step->frames, GetParam().frames);
    EXPECT_EQ(read.step->names, GetParam().names);
}

// Seconds become frames at 60 a second: "wait 1.5" gives 90 and "wait 1e1" gives 600. "wait 3600"
// lands on 216000, the same count as the largest "frames" row. Steps without a duration expect 0
// frames.
INSTANTIATE_TEST_SUITE_P(Lines, ScenarioSteps,
                         testing::Values(StepCase{"frames 216000", Kind::Frames, 216000, {}},
                                         StepCase{"wait 3600", Kind::Frames, 216000, {}},
                                         StepCase{"wait 1.5", Kind::Frames, 90, {}},
                                         StepCase{"wait 1e1 # ten seconds", Kind::Frames, 600, {}},
                                         StepCase{"  frames 0  ", Kind::Frames, 0, {}},
                                         StepCase{"drag a b c", Kind::Drag, 0, {"a", "b", "c"}},
                                         StepCase{"screenshot shot.png", Kind::Screenshot, 0, {"shot.png"}},
                                         StepCase{"key back", Kind::Key, 0, {"back"}},
                                         StepCase{"key Right", Kind::Key, 0, {"Right"}},
                                         StepCase{"pad dpright", Kind::Pad, 0, {"dpright"}}),
                         test::rowName);

TEST(ScenarioStepLines, BlankAndCommentLinesAreNoStepAndNoFault) {
    for (const char* line : {"", "   ", "# frames 5", "\t# wait"}) {
        const app::StepRead read = app::readScenarioStep(line);
        EXPECT_FALSE(read.step) << line;
        EXPECT_EQ(read.fault, "") << line;
    }
}

}  // namespace
