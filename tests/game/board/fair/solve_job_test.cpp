// The search's promises beyond agreeing with a plain one: the tray's seventh slot, slices that add up
// to one run, and a budget that runs out giving Unknown, never NotWinnable.
#include <gtest/gtest.h>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/ReplayBoard.h"
#include "game/board/fair/SolveJob.h"

#include "tests/TableNames.h"
#include "tests/game/board/fair/FairKit.h"

namespace {

using game::fair::BoardLayout;
using game::fair::Position;
using game::fair::Solution;
using game::fair::SolveJob;
using game::fair::Verdict;

// Letters name animals (A = 1); each letter of `board` is a free tile on layer 0, each of `tray` a
// tile waiting.
struct TrayCase {
    const char* board;
    const char* tray;
    Verdict verdict;
};

std::ostream& operator<<(std::ostream& out, const TrayCase& c) {
    return out << c.tray << " then " << c.board;
}

std::vector<std::int32_t> animalsOf(const char* letters) {
    std::vector<std::int32_t> animals;
    for (const char* c = letters; *c != '\0'; ++c)
        animals.push_back(*c - 'A' + 1);
    return animals;
}

class TrayRule : public testing::TestWithParam<TrayCase> {};

TEST_P(TrayRule, AThreeCompletedInTheSeventhSlotVanishesAndSevenWaitingLose) {
    game::ClassicSpec spec;
    spec.lengthUnit = 0;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k)
        spec.layer(k).clear();
    const std::vector<std::int32_t> values = animalsOf(GetParam().board);
    for (std::size_t i = 0; i < values.size(); ++i)
        spec.matrix0_99.push_back(static_cast<std::int32_t>(i));
    spec.lengthUnit = static_cast<std::int32_t>(values.size());
    const BoardLayout layout(spec);
    const Solution solution =
            game::fair::solve(layout, Position{{}, values, animalsOf(GetParam().tray)}, 1'000'000);
    EXPECT_EQ(solution.verdict, GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
        Fair, TrayRule,
        testing::Values(TrayCase{"ABBCCDDEE", "AABCDE", Verdict::Winnable},
                        TrayCase{"BCCDDEEFF", "AABCDE", Verdict::NotWinnable},
                        TrayCase{"AABBCCDDEEFF", "ABCDEF", Verdict::NotWinnable},
                        TrayCase{"AAABBBCCC", "", Verdict::Winnable},
                        TrayCase{"A", "AA", Verdict::Winnable}),
        test::rowName);

// A plain deal of a designed level that takes the search thousands of nodes and so at least one
// restart, the first found from a fixed seed: Classic's animals for a won one, Hard's many for a lost one.
class HardDeal : public testing::Test, protected test::FairKit {
protected:
    game::ClassicSpec spec;
    std::vector<std::int32_t> values;
    Solution whole;

    bool find(Verdict wanted) {
        useSeed(21);
        const game::TypeGame mode = wanted == Verdict::Winnable ? game::TypeGame::Classic : game::TypeGame::Unlimited;
        for (std::int32_t candidate = 0; candidate < 400; ++candidate) {
            spec = designedLevel(101 + candidate % 100, false);
            values = gamePool(mode, spec.lengthUnit);
            whole = game::fair::solve(BoardLayout(spec), Position::start(values), 20'000);
            if (whole.verdict == wanted && whole.nodes > 1500)
                return true;
        }
        return false;
    }
};

TEST_F(HardDeal, SlicesOfAnySizeFindWhatOneRunFinds) {
    for (Verdict wanted : {Verdict::Winnable, Verdict::NotWinnable}) {
        ASSERT_TRUE(find(wanted));
        const BoardLayout layout(spec);
        for (std::uint64_t slice : {1, 7, 500}) {
            SolveJob job(layout, Position::start(values));
            while (job.verdict() == Verdict::Unknown)
                job.run(slice);
            EXPECT_EQ(job.verdict(), whole.verdict) << "slices of " << slice;
            EXPECT_EQ(job.line(), whole.line) << "slices of " << slice;
            EXPECT_EQ(job.nodes(), whole.nodes) << "slices of " << slice;
        }
    }
}

TEST_F(HardDeal, ABudgetThatRunsOutIsUnknownNeverNotWinnable) {
    for (Verdict wanted : {Verdict::Winnable, Verdict::NotWinnable}) {
        ASSERT_TRUE(find(wanted));
        const BoardLayout layout(spec);
        for (std::uint64_t budget : {std::uint64_t{1}, std::uint64_t{10}, whole.nodes / 2, whole.nodes - 1}) {
            const Solution cut = game::fair::solve(layout, Position::start(values), budget);
            EXPECT_EQ(cut.verdict, Verdict::Unknown) << "budget " << budget;
            EXPECT_EQ(cut.nodes, budget);
        }
        EXPECT_EQ(game::fair::solve(layout, Position::start(values), whole.nodes).verdict, wanted);
    }
}

TEST_F(HardDeal, TheWinningLineReplaysToAClearedBoard) {
    ASSERT_TRUE(find(Verdict::Winnable));
    const game::fair::Replay replay = game::fair::replay(spec, values, whole.line);
    EXPECT_TRUE(replay.won);
    EXPECT_LE(replay.mostWaiting, 6);
}

}  // namespace
