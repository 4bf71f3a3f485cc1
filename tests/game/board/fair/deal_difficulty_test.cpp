// The difficulty sets how hard a certified deal is to play: each setting made harder, and all of them
// at once, makes a player of the test's own (FairCases' human-like player, who takes the free tile that
// looks best and knows nothing of how the deal was made) lose more of the deals of a designed level.
// And what each setting does to the certificate itself: a full sweep clears the board from one side.
#include <gtest/gtest.h>

#include <cmath>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/CertifiedDeal.h"
#include "game/board/fair/DealDifficulty.h"

#include "tests/TableNames.h"
#include "tests/game/board/fair/FairCases.h"
#include "tests/game/board/fair/FairKit.h"

namespace {

using game::TypeGame;
using game::fair::BoardLayout;
using game::fair::DealDifficulty;
using game::fair::DealMaker;

struct HarderCase {
    const char* name;
    std::int32_t level;
    DealDifficulty easier;
    DealDifficulty harder;
    double leastGap;  // in the player's share of deals won
};

std::ostream& operator<<(std::ostream& out, const HarderCase& c) {
    return out << c.name;
}

class HarderDeals : public testing::TestWithParam<HarderCase>, protected test::FairKit {
protected:
    // The human-like player's share of `deals` deals of the level won.
    double playersShare(const DealDifficulty& difficulty, std::int32_t deals) {
        const game::ClassicSpec spec = designedLevel(GetParam().level, false);
        const BoardLayout layout(spec);
        std::int32_t won = 0;
        for (std::int32_t deal = 0; deal < deals; ++deal) {
            const game::fair::CertifiedDeal made =
                    DealMaker::deal(layout, gamePool(TypeGame::Classic, spec.lengthUnit), difficulty);
            test::fair::HumanLikePlayer player(spec, made.values);
            won += player.play(spec.lengthUnit);
        }
        return static_cast<double>(won) / deals;
    }
};

TEST_P(HarderDeals, APlayerWinsFewerOfTheHarderDeals) {
    constexpr std::int32_t deals = 300;
    useSeed(31);
    const double easier = playersShare(GetParam().easier, deals);
    const double harder = playersShare(GetParam().harder, deals);
    EXPECT_GE(easier - harder, GetParam().leastGap)
            << "won " << easier << " of the easier deals, " << harder << " of the harder";
}

INSTANTIATE_TEST_SUITE_P(
        Fair, HarderDeals,
        testing::Values(HarderCase{"EasiestAgainstHardest", 60, DealDifficulty::easiest(),
                                   DealDifficulty::hardest(), 0.5},
                        HarderCase{"NarrowTrayAgainstWide", 60, {2, 0, 1}, {6, 0, 1}, 0.15},
                        HarderCase{"NoSweepAgainstAFullOne", 60, {6, 0, 1}, {6, 100, 1}, 0.12},
                        HarderCase{
                                "OneCandidateAgainstFour", 60, {6, 100, 1}, DealDifficulty::hardest(), 0.08},
                        HarderCase{"EasiestAgainstHardestOnASmallLevel", 15, DealDifficulty::easiest(),
                                   DealDifficulty::hardest(), 0.3}),
        test::rowName);

class Sweeps : public testing::Test, protected test::FairKit {
protected:
    // How far apart, in cells, the middles of the first and the last third of the certificate lie on
    // one layer whose every tile is free, averaged over a few deals.
    double thirdsApart(std::int32_t sweep) {
        const game::ClassicSpec spec = test::fair::squaresLevel({9, 0, 0, 0, 0, 0});
        const BoardLayout layout(spec);
        constexpr std::int32_t deals = 20;
        double apart = 0;
        for (std::int32_t deal = 0; deal < deals; ++deal) {
            const game::fair::CertifiedDeal made =
                    DealMaker::deal(layout, gamePool(TypeGame::Classic, spec.lengthUnit), {6, sweep, 1});
            const std::size_t third = made.certificate.size() / 3;
            auto middle = [&](std::size_t from) {
                double x = 0;
                double y = 0;
                for (std::size_t i = from; i < from + third; ++i) {
                    x += layout.cell(made.certificate[i]).x;
                    y += layout.cell(made.certificate[i]).y;
                }
                return std::pair{x / static_cast<double>(third), y / static_cast<double>(third)};
            };
            const auto [firstX, firstY] = middle(0);
            const auto [lastX, lastY] = middle(made.certificate.size() - third);
            apart += std::hypot(firstX - lastX, firstY - lastY);
        }
        return apart / deals;
    }
};

TEST_F(Sweeps, AFullSweepClearsTheBoardFromOneSideToTheOtherAndNoSweepFromAnywhere) {
    useSeed(32);
    EXPECT_GT(thirdsApart(DealDifficulty::mostSweep), 4.0);
    EXPECT_LT(thirdsApart(0), 1.5);
}

}  // namespace
