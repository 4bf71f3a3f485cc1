// The bot's choices on small boards laid out by hand: what a careful player would do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/levels/BoardBot.h"

#include "tests/TableNames.h"

namespace {

using game::levels::BoardBot;
using game::levels::BoardSight;
using game::levels::BotMove;
using game::levels::TileSight;

// One board and the move expected on it. The rows of the suite fill it by position, so a field
// added or moved here changes the meaning of each row.
struct Choice {
    std::string name;
    std::vector<TileSight> tiles;  // {layer, row, column, animal, free}
    // Animals already waiting, from the first slot on; an empty list means a queue not yet
    // started.
    std::vector<std::int32_t> queue;
    // Whether the bot may use boosters at all. With 1, 1, 2, 3, 4, 5 waiting, a row that allows
    // them expects Match3 and a row that does not expects a plain tap.
    bool boosters;
    BotMove::Kind kind;
    // Indexes into tiles, listing the taps that are equally good. In the row that starts a three,
    // tiles 1, 2 and 3 all show animal 4 and any of them passes, while the single animals at 0, 4
    // and 5 do not. Booster rows leave this empty.
    std::vector<std::int32_t> tapsOneOf;  // for a tap
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const Choice& c) {
    return out << c.name;
}

// Turns a row into what the bot sees. Slots beyond the row's queue keep the value BoardSight gives
// them, and the copy has no bounds check, so a row must not list more animals than the queue has
// slots. The longest one here has six.
BoardSight sightOf(const Choice& choice) {
    BoardSight sight;
    sight.tiles = choice.tiles;
    for (std::size_t i = 0; i < choice.queue.size(); ++i)
        sight.queue[i] = choice.queue[i];
    // The rows use animals up to 8.
    sight.animals = 9;
    // Both boosters are in stock for each row, so a row without them tests the bot's permission
    // and not an empty supply.
    sight.match3Left = 5;
    sight.refreshLeft = 5;
    return sight;
}

class BotChoice : public testing::TestWithParam<Choice> {};

// Each row gets a new bot, so no choice depends on an earlier board. begin() is given the same
// sight as choose(), which makes this the first move of a game.
TEST_P(BotChoice, IsWhatACarefulPlayerWouldDo) {
    const Choice& choice = GetParam();
    const BoardSight sight = sightOf(choice);
    BoardBot bot(choice.boosters);
    bot.begin(sight);
    const BotMove move = bot.choose(sight);
    // Stops the row on a wrong kind, since the tile is compared only for a tap.
    ASSERT_EQ(move.kind, choice.kind);
    if (move.kind == BotMove::Kind::Tap) {
        // In the covered-third row, animal 2 would complete the waiting pair, but its tile 1 at
        // (4, 4) lies under tile 0 at layer 1 (3, 3). Only index 0 is listed there, so tapping the
        // matching tile straight away fails.
        EXPECT_NE(std::find(choice.tapsOneOf.begin(), choice.tapsOneOf.end(), move.tile),
                  choice.tapsOneOf.end())
                << "tapped tile " << move.tile;
    }
}

// Layer 1 cell (3, 3) lies on layer 0 cells (3, 3), (3, 4), (4, 3) and (4, 4).
INSTANTIATE_TEST_SUITE_P(Boards, BotChoice,
                         testing::Values(Choice{"CompletesAWaitingPair",
                                                {{0, 0, 0, 3, true}, {0, 0, 2, 2, true}, {0, 0, 4, 4, true}},
                                                {2, 2},
                                                false,
                                                BotMove::Kind::Tap,
                                                {1}},
                                         Choice{"UncoversTheThirdInsteadOfTappingItThroughItsCover",
                                                {{1, 3, 3, 5, true}, {0, 4, 4, 2, false}, {0, 0, 0, 6, true}},
                                                {2, 2},
                                                false,
                                                BotMove::Kind::Tap,
                                                {0}},
                                         Choice{"StartsAThreeItCanFinishRatherThanASingle",
                                                {{0, 0, 0, 1, true},
                                                 {0, 0, 2, 4, true},
                                                 {0, 0, 4, 4, true},
                                                 {0, 0, 6, 4, true},
                                                 {0, 2, 0, 2, true},
                                                 {0, 2, 2, 3, true}},
                                                {},
                                                false,
                                                BotMove::Kind::Tap,
                                                {1, 2, 3}},
                                         Choice{"PressesAutoMatchWhenNoTapIsSafe",
                                                {{0, 0, 0, 6, true}, {0, 0, 2, 7, true}},
                                                {1, 1, 2, 3, 4, 5},
                                                true,
                                                BotMove::Kind::Match3,
                                                {}},
                                         Choice{"KeepsItsBoostersWhileTheQueueHasRoom",
                                                {{0, 0, 0, 6, true}, {0, 0, 2, 7, true}},
                                                {1, 2},
                                                true,
                                                BotMove::Kind::Tap,
                                                {0, 1}},
                                         Choice{"ShufflesWhenStuckAndAutoMatchWouldFillTheQueue",
                                                {{0, 0, 0, 7, true}, {0, 0, 2, 8, true}},
                                                {1, 2, 3, 4, 5, 6},
                                                true,
                                                BotMove::Kind::Refresh,
                                                {}},
                                         Choice{"TapsAFreeTileWhenNoBoosterMayHelp",
                                                {{0, 0, 0, 6, true}, {1, 3, 3, 7, true}, {0, 4, 4, 7, false}},
                                                {1, 1, 2, 3, 4, 5},
                                                false,
                                                BotMove::Kind::Tap,
                                                {0, 1}}),
                         test::rowName);

}  // namespace
