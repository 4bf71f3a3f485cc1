// Certificates and search lines played through the game's own board model: every tap lands on a tile
// the board shows as free, and the last one wins the level.
#include <gtest/gtest.h>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/CertifiedDeal.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/SolveJob.h"

#include "tests/TableNames.h"
#include "tests/game/board/BoardKit.h"
#include "tests/game/board/fair/FairKit.h"

namespace {

using game::GameStatic;
using game::fair::BoardLayout;

struct RealCase {
    const char* name;
    std::int32_t level;  // 0: a Hard stack
    game::fair::DealDifficulty difficulty;
};

std::ostream& operator<<(std::ostream& out, const RealCase& c) {
    return out << c.name;
}

// Builds the board to play on, a designed level or a hard stack, and offers one way to play any
// list of tile indices on it. Both tests share that path and differ only in where their taps come
// from.
class RealBoard : public testing::TestWithParam<RealCase>, protected test::BoardKit {
protected:
    game::ClassicSpec spec;

    RealBoard() {
        // Set before the level is asked for, as in the layout's order test.
        useFolders(test::designedResources);
        spec = GetParam().level > 0 ? test::FairKit::designedLevel(GetParam().level, false)
                                    : test::FairKit::hardStack(test::FairKit::allPieces());
    }

    // The tiles made by the board fill, then every tap through the tile's own tap binding.
    void playThroughTheBoard(const BoardLayout& layout, const std::vector<std::int32_t>& values,
                             const std::vector<std::int32_t>& taps) {
        std::vector<test::TileAt> tiles;
        for (std::int32_t i = 0; i < layout.tileCount(); ++i) {
            const game::fair::TileCell& cell = layout.cell(i);
            // Values and taps both use the layout's tile indices, so the layout's cells turn them
            // into places on the game's board.
            tiles.push_back({cell.layer, cell.x, cell.y, values[static_cast<std::size_t>(i)]});
        }
        fill(tiles);
        for (std::size_t i = 0; i < taps.size(); ++i) {
            const game::fair::TileCell& cell = layout.cell(taps[i]);
            // Checked before each tap, so a failure names the first tap that goes wrong and ends
            // the play there. A loss caused by the last tap is caught after the loop.
            ASSERT_TRUE(isFree(cell.layer, cell.x, cell.y)) << "tap " << i;
            ASSERT_FALSE(GameStatic::isLose) << "tap " << i;
            tap(cell.layer, cell.x, cell.y);
        }
        EXPECT_TRUE(GameStatic::isWin);
        EXPECT_FALSE(GameStatic::isLose);
    }
};

// The deal gives both the animal of each tile and the order of taps said to win, and the game's
// own rules judge that order.
TEST_P(RealBoard, TheCertificateWinsOnTheGamesBoard) {
    const BoardLayout layout(spec);
    const game::fair::CertifiedDeal deal = game::fair::DealMaker::deal(
            layout, test::FairKit::gamePool(game::TypeGame::Classic, spec.lengthUnit), GetParam().difficulty);
    playThroughTheBoard(layout, deal.values, deal.certificate);
}

// The search sees only the dealt values, not the certificate, and has to find a line of its own.
// The animals come from the Unlimited pool here, from the Classic one in the test above.
TEST_P(RealBoard, TheSearchsLineWinsOnTheGamesBoard) {
    const BoardLayout layout(spec);
    const game::fair::CertifiedDeal deal = game::fair::DealMaker::deal(
            layout, test::FairKit::gamePool(game::TypeGame::Unlimited, spec.lengthUnit),
            GetParam().difficulty);
    const game::fair::Solution solution =
            game::fair::solve(layout, game::fair::Position::start(deal.values), 2'000'000);
    // A search that used up its 2,000,000 nodes would answer Unknown, so the verdict is settled
    // before its line is played.
    ASSERT_EQ(solution.verdict, game::fair::Verdict::Winnable);
    playThroughTheBoard(layout, deal.values, solution.line);
}

// Covers both ends of the difficulty scale and two settings between them, on three designed levels
// and one hard stack.
INSTANTIATE_TEST_SUITE_P(Fair, RealBoard,
                         testing::Values(RealCase{"Level1Easiest", 1, game::fair::DealDifficulty::easiest()},
                                         RealCase{"Level191Cap6", 191, {6, 0, 1}},
                                         RealCase{"Level130Cap4HalfSwept", 130, {4, 50, 2}},
                                         RealCase{"HardStackHardest", 0,
                                                  game::fair::DealDifficulty::hardest()}),
                         test::rowName);

}  // namespace
