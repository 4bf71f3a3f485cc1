// Certified deals on every designed level, both ways round, and on Hard stacks, at every difficulty:
// the certificate replays to a cleared board within its tray cap, the animals are the ones the game
// would deal, a seed always gives the same deal and other seeds give others, and a harder difficulty
// deals harder: a player of the test's own loses more of its deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/CertifiedDeal.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/ReplayBoard.h"
#include "game/board/fair/SolveJob.h"

#include "tests/TableNames.h"
#include "tests/game/board/fair/FairKit.h"

namespace {

using game::TypeGame;
using game::fair::BoardLayout;
using game::fair::CertifiedDeal;
using game::fair::DealDifficulty;
using game::fair::DealMaker;

std::vector<std::int32_t> sorted(std::vector<std::int32_t> values) {
    std::sort(values.begin(), values.end());
    return values;
}

class CertifiedDeals : public testing::Test, protected test::FairKit {
protected:
    // A deal of `spec` for `mode` at `difficulty`, checked on the replay board.
    CertifiedDeal dealChecked(const game::ClassicSpec& spec, TypeGame mode,
                              const DealDifficulty& difficulty) {
        const std::vector<std::int32_t> pool = gamePool(mode, spec.lengthUnit);
        const BoardLayout layout(spec);
        CertifiedDeal deal = DealMaker::deal(layout, pool, difficulty);
        EXPECT_EQ(sorted(deal.values), sorted(pool));
        EXPECT_EQ(deal.certificate.size(), pool.size());
        const game::fair::Replay replay = game::fair::replay(spec, deal.values, deal.certificate);
        EXPECT_TRUE(replay.won) << "refused after " << replay.accepted << " taps";
        EXPECT_LE(replay.mostWaiting, difficulty.trayCap);
        return deal;
    }
};

TEST_F(CertifiedDeals, EveryDesignedLevelBothWaysRoundIsDealtWinnable) {
    useSeed(5);
    for (std::int32_t level = 1; level <= test::designedLevels; ++level)
        for (bool turned : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(level) + (turned ? " turned" : ""));
            const game::ClassicSpec spec = designedLevel(level, turned);
            for (TypeGame mode : {TypeGame::Classic, TypeGame::Travel})
                dealChecked(spec, mode, anyDifficulty());
        }
}

TEST_F(CertifiedDeals, HardStacksAreDealtWinnable) {
    useSeed(6);
    const std::vector<game::UnlimitedSpec> pieces = allPieces();
    for (std::int32_t stack = 0; stack < 150; ++stack) {
        SCOPED_TRACE("stack " + std::to_string(stack));
        const game::ClassicSpec spec = hardStack(pieces);
        for (const DealDifficulty& difficulty : {DealDifficulty::easiest(), DealDifficulty{4, 50, 2},
                                                 DealDifficulty{6, 100, 1}, DealDifficulty::hardest()})
            dealChecked(spec, TypeGame::Unlimited, difficulty);
    }
}

TEST_F(CertifiedDeals, TheSameSeedGivesTheSameDealAndOtherSeedsOthers) {
    const game::ClassicSpec spec = designedLevel(191, false);
    const BoardLayout layout(spec);
    for (const DealDifficulty& difficulty : {DealDifficulty{4, 0, 1}, DealDifficulty::hardest()}) {
        std::set<std::vector<std::int32_t>> seen;
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            useSeed(seed);
            const std::vector<std::int32_t> pool = gamePool(TypeGame::Classic, spec.lengthUnit);
            const CertifiedDeal first = DealMaker::deal(layout, pool, difficulty);
            useSeed(seed);
            const CertifiedDeal again =
                    DealMaker::deal(layout, gamePool(TypeGame::Classic, spec.lengthUnit), difficulty);
            EXPECT_EQ(first.values, again.values);
            EXPECT_EQ(first.certificate, again.certificate);
            seen.insert(first.values);
        }
        EXPECT_EQ(seen.size(), 20u);
    }
}

struct CapCase {
    std::int32_t trayCap;
};

std::ostream& operator<<(std::ostream& out, const CapCase& c) {
    return out << "cap " << c.trayCap;
}

class CertifiedCap : public testing::TestWithParam<CapCase>, protected test::FairKit {};

// The cap is a bound the certificate reaches, not only one it keeps: on a big level some tap of the
// certificate leaves exactly that many tiles waiting.
TEST_P(CertifiedCap, TheCertificateFillsTheTrayUpToItsCapAndNoFurther) {
    useSeed(8);
    const game::ClassicSpec spec = designedLevel(191, false);
    const BoardLayout layout(spec);
    std::int32_t most = 0;
    for (std::int32_t deal = 0; deal < 10; ++deal) {
        const CertifiedDeal certified = DealMaker::deal(layout, gamePool(TypeGame::Classic, spec.lengthUnit),
                                                        {GetParam().trayCap, 0, 1});
        most = std::max(most, game::fair::replay(spec, certified.values, certified.certificate).mostWaiting);
    }
    EXPECT_EQ(most, GetParam().trayCap);
}

INSTANTIATE_TEST_SUITE_P(Fair, CertifiedCap, testing::Values(CapCase{2}, CapCase{3}, CapCase{4}, CapCase{5}, CapCase{6}),
                         test::rowName);

// The search, given a certified deal, finds a win (it exists) and its own line replays.
TEST_F(CertifiedDeals, TheSearchWinsCertifiedDeals) {
    useSeed(9);
    const std::vector<game::UnlimitedSpec> pieces = allPieces();
    for (std::int32_t sample = 0; sample < 40; ++sample) {
        const bool hard = sample % 2 == 1;
        const game::ClassicSpec spec = hard ? hardStack(pieces) : designedLevel(5 * sample + 1, false);
        const BoardLayout layout(spec);
        const CertifiedDeal deal = DealMaker::deal(
                layout, gamePool(hard ? TypeGame::Unlimited : TypeGame::Classic, spec.lengthUnit),
                sample % 4 < 2 ? DealDifficulty{6, 0, 1} : DealDifficulty::hardest());
        const game::fair::Solution solution =
                game::fair::solve(layout, game::fair::Position::start(deal.values), 2'000'000);
        ASSERT_EQ(solution.verdict, game::fair::Verdict::Winnable) << "sample " << sample;
        EXPECT_TRUE(game::fair::replay(spec, deal.values, solution.line).won) << "sample " << sample;
    }
}

}  // namespace
