// The bot on the real board: it taps only free tiles, sees what the board shows, and wins what
// cannot be lost by a careful player.
#include <gtest/gtest.h>

#include "game/board/levels/ClassicSpec.h"
#include "game/state/GameStatic.h"
#include "platform/random.h"
#include "tools/levels/BoardBot.h"
#include "tools/levels/BotTable.h"
#include "tools/levels/CoverMap.h"
#include "tools/levels/DesignChecks.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelTrial.h"
#include "tools/levels/ShapeBook.h"

#include "tests/FreshProcess.h"

namespace {

using namespace game::levels;

class BotOnTheBoard : public testing::Test, protected test::FreshProcess {
protected:
    // A heart of five layers: tiles on tiles, some peeking out.
    static game::ClassicSpec deepLevel() {
        StackRecipe recipe{StackRecipe::Base::Shape,
                           {StackRecipe::Step::Inner, StackRecipe::Step::Cover, StackRecipe::Step::Inner,
                            StackRecipe::Step::Sparse}};
        return LevelGenerator::design(ShapeBook::shapes().front(), recipe)->spec;
    }

    BotTable table;
};

TEST_F(BotOnTheBoard, TapsOnlyTilesTheBoardShowsFree) {
    const game::ClassicSpec level = deepLevel();
    engine::random::seed(11);
    for (bool boosters : {false, true})
        for (std::int32_t deal = 0; deal < 20; ++deal) {
            table.start(level, game::TypeGame::Travel, LevelTrial::dealtAs(game::TypeGame::Travel, 100));
            BoardBot bot(boosters);
            bot.begin(table.sight());
            while (!table.ended()) {
                const BotMove move = bot.choose(table.sight());
                if (move.kind == BotMove::Kind::Tap) {
                    ASSERT_GE(move.tile, 0);
                    const TileSight& tile = table.sight().tiles[static_cast<std::size_t>(move.tile)];
                    ASSERT_TRUE(tile.free && tile.animal > 0) << "deal " << deal << ", tile " << move.tile;
                }
                table.play(move);
            }
        }
}

TEST_F(BotOnTheBoard, SeesATileFreeExactlyWhenNothingLiesOnIt) {
    engine::random::seed(3);
    table.start(deepLevel(), game::TypeGame::Classic, LevelTrial::dealtAs(game::TypeGame::Classic, 100));
    const CoverMap cover(table.sight().tiles);
    for (std::size_t t = 0; t < table.sight().tiles.size(); ++t)
        EXPECT_EQ(table.sight().tiles[t].free, cover.above(static_cast<std::int32_t>(t)).empty())
                << "tile " << t;
}

// Four animals on twelve free tiles: a careless player can fill the queue, a careful one never.
TEST_F(BotOnTheBoard, WinsEveryDealOfABoardWithEveryTileFree) {
    game::ClassicSpec level;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k)
        level.layer(k).clear();
    level.matrix0_99 = {0, 2, 4, 6, 8, 18, 20, 22, 24, 26, 36, 38};
    level.lengthUnit = 12;
    LevelTrial trial(table);
    const WinRate record = trial.measure(level, game::TypeGame::Classic,
                                         LevelTrial::dealtAs(game::TypeGame::Classic, 1), 50, 5, false);
    EXPECT_EQ(record.wins, record.plays);
}

}  // namespace
