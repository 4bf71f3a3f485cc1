// The choice of each level's deal difficulty: the rough look made to fall, the step nearest the aim,
// the ladder it climbs, the table it writes, and the table the game holds.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "game/board/modes/DealDifficulties.h"
#include "tools/levels/DifficultyLadder.h"
#include "tools/levels/DifficultyTable.h"
#include "tools/levels/DifficultyTuner.h"

#include "tests/TableNames.h"

namespace {

using game::fair::DealDifficulty;
using game::levels::DifficultyLadder;
using game::levels::DifficultyTuner;

struct FitCase {
    const char* name;
    // The measured rate of each step, in ladder order; fit holds one value for each of them.
    std::vector<double> rates;
    std::vector<double> fit;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << c.name;
}

class FallingFit : public testing::TestWithParam<FitCase> {};

// Where a rate rises above the one before, the steps are replaced by their mean, so the result
// never rises from step to step.
TEST_P(FallingFit, PoolsEveryRiseWithTheRatesBeforeIt) {
    const std::vector<double> fit = DifficultyTuner::fallingFit(GetParam().rates);
    // The lengths must agree before the loop indexes both lists. The values are compared with a
    // small tolerance, because means such as 2.3 / 3 have no exact form.
    ASSERT_EQ(fit.size(), GetParam().fit.size());
    for (std::size_t i = 0; i < fit.size(); ++i)
        EXPECT_DOUBLE_EQ(fit[i], GetParam().fit[i]) << "step " << i;
}

// In the second row 0.6 and 0.8 pool to 0.7, which fits between 1 and 0.5. In the third, 0.6 and
// 1.0 would give 0.8, still above the 0.7 before them, so that step joins the pool: (0.7 + 0.6 +
// 1.0) / 3 is about 0.767, below 0.9, and the pooling stops there.
INSTANTIATE_TEST_SUITE_P(
        Tuning, FallingFit,
        testing::Values(
                FitCase{"FallingStaysAsItIs", {1, 0.9, 0.5}, {1, 0.9, 0.5}},
                FitCase{"ARisePoolsWithTheStepBefore", {1, 0.6, 0.8, 0.5}, {1, 0.7, 0.7, 0.5}},
                FitCase{"ALateRisePoolsFurtherBack", {0.9, 0.7, 0.6, 1.0}, {0.9, 2.3 / 3, 2.3 / 3, 2.3 / 3}},
                FitCase{"EqualRatesStayEqual", {1, 1, 1}, {1, 1, 1}}),
        test::rowName);

struct NearestCase {
    const char* name;
    std::vector<double> rates;
    double aim;
    // The run goes from first up to but not including end, so 2 and 3 mean step 2 alone.
    std::size_t first;
    std::size_t end;
};

std::ostream& operator<<(std::ostream& out, const NearestCase& c) {
    return out << c.name;
}

class NearestSteps : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestSteps, AreTheRunOfStepsNearestTheAim) {
    const DifficultyTuner::Steps steps = DifficultyTuner::nearestSteps(GetParam().rates, GetParam().aim);
    EXPECT_EQ(steps.first, GetParam().first);
    EXPECT_EQ(steps.end, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Tuning, NearestSteps,
                         testing::Values(NearestCase{"OneNearest", {1, 0.8, 0.6, 0.4}, 0.65, 2, 3},
                                         NearestCase{"AllAboveTheAim", {1, 0.95, 0.9}, 0.5, 2, 3},
                                         NearestCase{"ARunOfEqualRates", {1, 1, 1, 0.5}, 0.99, 0, 3},
                                         NearestCase{
                                                 "EquallyNearOnBothSides", {0.75, 0.75, 0.25}, 0.5, 0, 3}),
                         test::rowName);

// Each step at least as hard as the one before in every setting and harder in one: each setting alone
// makes deals harder (tests/game/board/fair/deal_difficulty_test.cpp).
TEST(DifficultyLadder, ClimbsFromTheEasiestDealToTheHardestOneSettingAtATime) {
    const std::vector<DealDifficulty>& steps = DifficultyLadder::steps();
    // front and back on an empty list would be undefined, so the test ends here if there are no
    // steps.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), DealDifficulty::easiest());
    EXPECT_EQ(steps.back(), DealDifficulty::hardest());
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const DealDifficulty& before = steps[i - 1];
        const DealDifficulty& step = steps[i];
        // No setting may fall, and the step must differ from the one before; together these mean
        // that at least one setting has risen.
        EXPECT_TRUE(step.trayCap >= before.trayCap && step.sweep >= before.sweep &&
                    step.candidates >= before.candidates && !(step == before))
                << "step " << i;
    }
}

TEST(DifficultyTable, TheGameHoldsOnlyStepsOfTheLadder) {
    const std::vector<DealDifficulty>& steps = DifficultyLadder::steps();
    auto onTheLadder = [&](const DealDifficulty& difficulty) {
        return std::find(steps.begin(), steps.end(), difficulty) != steps.end();
    };
    // The table counts from 0 and the level files from 1, hence the file + 1 in the message.
    for (std::size_t file = 0; file < game::tunedDesignedDifficulties.size(); ++file)
        EXPECT_TRUE(onTheLadder(game::tunedDesignedDifficulties[file])) << "file " << file + 1;
    EXPECT_TRUE(onTheLadder(game::tunedHardDifficulty));
}

// The text holds each level's difficulty on a line of its own, in order, with what was measured.
TEST(DifficultyTable, WritesEveryLevelsDifficultyInOrderAndHards) {
    const std::vector<DealDifficulty>& steps = DifficultyLadder::steps();
    std::vector<game::levels::TunedDifficulty> designed;
    for (std::size_t level = 0; level < 200; ++level) {
        // Goes round the ladder again and again, so levels next to each other get different steps
        // and a line out of order would show.
        const std::size_t step = level % steps.size();
        designed.push_back({step, steps[step], 0.5, 0.25});
    }
    // The halves show the rounding: 88.5 is written as 89 and 87.5 as 88. The text expected at the
    // end spells out the settings of step 3, so a change to the ladder's first steps must be
    // carried over there.
    const game::levels::TunedDifficulty hard{3, steps[3], 0.885, 0.875};
    std::istringstream text(game::levels::DifficultyTable::text(designed, hard));
    // The three settings and the level number are captured, while 50 % and 25 % are fixed, being
    // the aim and rate given to every level above.
    const std::regex entry(R"(\s*\{(\d+), (\d+), (\d+)\}, +// level (\d+): aim 50 %, measured 25 %)");
    std::size_t seen = 0;
    std::string line;
    while (std::getline(text, line)) {
        std::smatch found;
        // The whole line must match, so headings, brackets and the line for tunedHardDifficulty
        // are passed over.
        if (!std::regex_match(line, found, entry))
            continue;
        // Stops before designed is read past its end, should the text hold more entries than
        // levels.
        ASSERT_LT(seen, designed.size());
        const DealDifficulty written{std::stoi(found[1]), std::stoi(found[2]), std::stoi(found[3])};
        EXPECT_EQ(written, designed[seen].difficulty) << line;
        EXPECT_EQ(std::stoul(found[4]), seen + 1) << line;
        ++seen;
    }
    // Without this, a text in which no line matched would pass, since the loop would have checked
    // nothing.
    EXPECT_EQ(seen, designed.size());
    const std::string all = game::levels::DifficultyTable::text(designed, hard);
    // The expected piece runs over two lines, so it is searched for in the whole text and not line
    // by line.
    EXPECT_NE(
            all.find("// aim 89 %, measured 88 %\nconst fair::DealDifficulty tunedHardDifficulty{5, 0, 1};"),
            std::string::npos)
            << all;
}

}  // namespace
