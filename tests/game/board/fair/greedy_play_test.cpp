// The greedy player that tells how treacherous a deal is: how many tiles it takes before its tray fills,
// on boards small enough to see every choice.
#include <gtest/gtest.h>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/GreedyPlay.h"
#include "game/board/fair/Position.h"

#include "tests/TableNames.h"
#include "tests/game/board/fair/FairCases.h"

namespace {

using game::fair::BoardLayout;
using game::fair::Position;

struct GreedyCase {
    const char* name;
    std::vector<std::int32_t> values;  // of the 9 × 9 tiles of one layer, every one free
    std::vector<std::int32_t> tray;
    std::int32_t atMost;
    std::int32_t reach;
};

std::ostream& operator<<(std::ostream& out, const GreedyCase& c) {
    return out << c.name;
}

// The first values of the layer as given, the rest in threes of animals of their own.
std::vector<std::int32_t> layerOf(const std::vector<std::int32_t>& first) {
    std::vector<std::int32_t> values = first;
    for (std::int32_t tile = static_cast<std::int32_t>(first.size()); tile < 81; ++tile)
        values.push_back(100 + (tile - static_cast<std::int32_t>(first.size())) / 3);
    return values;
}

class GreedyPlay : public testing::TestWithParam<GreedyCase> {};

TEST_P(GreedyPlay, TakesTilesUntilItsTrayFills) {
    const BoardLayout layout(test::fair::squaresLevel({9, 0, 0, 0, 0, 0}));
    const Position from{{}, layerOf(GetParam().values), GetParam().tray};
    EXPECT_EQ(game::fair::greedyReach(layout, from, GetParam().atMost), GetParam().reach);
}

// Nine lone animals in the first row: the player makes its threes of the rest first, and only the lone
// ones are left to fill the tray at last, six taken, the seventh filling it.
INSTANTIATE_TEST_SUITE_P(
        Fair, GreedyPlay,
        testing::Values(GreedyCase{"ClearsABoardOfThrees", {}, {}, 81, 81},
                        GreedyCase{"TakesSixOfNineLoneAnimalsLast", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 81, 78},
                        GreedyCase{"FinishesWhatTheTrayHolds", {1, 1, 2, 2, 3, 3}, {1, 2, 3}, 81, 81},
                        GreedyCase{"CannotFinishAFullTray", {7, 8}, {1, 2, 3, 4, 5, 6}, 81, 0},
                        GreedyCase{"StopsAtItsLimit", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 40, 40}),
        test::rowName);

}  // namespace
