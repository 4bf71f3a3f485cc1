// The layout the fair-deal search works on: tiles in the board's creation order, and cover sets that
// say what the board's own blocking rules say, on the fullest board there is.
#include <gtest/gtest.h>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/ReplayBoard.h"
#include "game/board/levels/LayerGrid.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/rules/MatrixStatic.h"
#include "platform/random.h"

#include "tests/TableNames.h"
#include "tests/game/board/BoardKit.h"
#include "tests/game/board/fair/FairKit.h"

namespace {

using game::MatrixStatic;
using game::fair::BoardLayout;
using game::fair::TileCell;
using game::fair::TileSet;

// Every cell of all six layers: 3 × 81 + 3 × 64 = 435 tiles.
game::ClassicSpec fullBoard() {
    game::ClassicSpec spec;
    // Counted up from zero as the layers fill, since the tile count must equal the number of cells
    // listed: 81 for a layer of side 9, 64 for one of side 8.
    spec.lengthUnit = 0;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k) {
        std::vector<std::int32_t>& cells = spec.layer(k);
        cells.clear();
        for (std::int32_t index = 0; index < game::layerSide(k) * game::layerSide(k); ++index)
            cells.push_back(index);
        spec.lengthUnit += static_cast<std::int32_t>(cells.size());
    }
    return spec;
}

// Writes straight into the model's static matrix, where 0 means no tile. The matrix outlives the
// call, so a test that places a tile must put the 0 back before it asks about another arrangement.
void placeInModel(const TileCell& cell, std::int32_t value) {
    MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(cell.layer)]->at(cell.x, cell.y) = value;
}

// The layout is built from `spec` in its member initialiser, so `spec` has to stay declared before
// it.
class LayoutRules : public testing::Test, protected test::FreshProcess {
protected:
    game::ClassicSpec spec = fullBoard();
    BoardLayout layout{spec};
};

// Puts one pair of tiles at a time into an otherwise empty model, so a yes from hasUnitAbove can
// come only from the upper tile of that pair. The cover set of the lower tile must then hold
// exactly those upper tiles for which the model said yes.
TEST_F(LayoutRules, EachTileIsCoveredExactlyByTheTilesTheBoardRulesSayLieOverIt) {
    // Stops here if tiles are missing, because the loops below would pass on a layout that had too
    // few.
    ASSERT_EQ(layout.tileCount(), 435);
    for (std::int32_t low = 0; low < layout.tileCount(); ++low) {
        const TileCell& lowCell = layout.cell(low);
        placeInModel(lowCell, 1);
        for (std::int32_t high = 0; high < layout.tileCount(); ++high) {
            const TileCell& highCell = layout.cell(high);
            // Only a tile of a higher layer can lie over another, so pairs on one layer, a tile
            // with itself and pairs the wrong way round are left out.
            if (highCell.layer <= lowCell.layer)
                continue;
            placeInModel(highCell, 1);
            EXPECT_EQ(layout.coveredBy(low).test(high), MatrixStatic::hasUnitAbove(lowCell.layer, lowCell.x, lowCell.y))
                    << "tile " << lowCell.layer << "_" << lowCell.x << "_" << lowCell.y << " under " << highCell.layer
                    << "_" << highCell.x << "_" << highCell.y;
            // Takes the upper tile away again; left in place, it would answer for the next pair
            // too.
            placeInModel(highCell, 0);
        }
        placeInModel(lowCell, 0);
    }
}

// The layout holds the relation in both directions, and this checks one against the other: low is
// in liesOn(high) exactly when high is in coveredBy(low). Going over all pairs catches extra
// entries as well as lost ones.
TEST_F(LayoutRules, TilesLieOnExactlyTheTilesThatTheyCover) {
    for (std::int32_t high = 0; high < layout.tileCount(); ++high) {
        TileSet below;
        for (std::int32_t low : layout.liesOn(high))
            below.set(low);
        for (std::int32_t low = 0; low < layout.tileCount(); ++low)
            EXPECT_EQ(below.test(low), layout.coveredBy(low).test(high)) << high << " over " << low;
    }
}

// Boards thinned at random, from nearly full to nearly empty: the layout, the replay board and the
// board model agree on every tile left whether it is free.
TEST_F(LayoutRules, TheLayoutTheReplayBoardAndTheModelAgreeOnFreeTilesAsTheBoardEmpties) {
    useSeed(11);
    // All tiles hold the same animal, since being free depends on where tiles lie and not on what
    // they show.
    const std::vector<std::int32_t> values(static_cast<std::size_t>(layout.tileCount()), 1);
    // Of 435 tiles, 90 percent leaves about 390 and 3 percent about 13, so tiles under several
    // others and tiles under none both occur.
    for (std::int32_t keptPercent : {90, 50, 20, 8, 3}) {
        for (std::int32_t round = 0; round < 8; ++round) {
            TileSet taken;
            std::vector<std::int32_t> gone;
            for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile) {
                const bool kept = engine::random::range(0, 100) < keptPercent;
                // Every cell is written, the empty ones with 0, so nothing of the round before
                // remains in the model.
                placeInModel(layout.cell(tile), kept ? 1 : 0);
                if (!kept) {
                    // The same removal is noted twice, as the set that the layout asks for and as
                    // the list that the replay board is built from.
                    taken.set(tile);
                    gone.push_back(tile);
                }
            }
            const game::fair::ReplayBoard board(spec, values, gone);
            for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile) {
                // A tile that is gone has no freedom to compare.
                if (taken.test(tile))
                    continue;
                const TileCell& cell = layout.cell(tile);
                // The model's answer is the measure, and the layout and the replay board are each
                // held against it.
                const bool free = !MatrixStatic::hasUnitAbove(cell.layer, cell.x, cell.y);
                EXPECT_EQ(layout.isFree(tile, taken), free) << "tile " << tile << " at " << keptPercent << "%";
                EXPECT_EQ(board.isFree(tile), free) << "tile " << tile << " at " << keptPercent << "%";
            }
        }
    }
}

struct OrderCase {
    const char* name;
    std::int32_t level;  // 0: the full board
    // Read only when `level` is above 0; the full board ignores it.
    bool turned;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) {
    return out << c.name;
}

class LayoutOrder : public testing::TestWithParam<OrderCase>, protected test::BoardKit {};

// Tile i of the layout is the tile the board fill creates i-th and gives arrValue[i].
TEST_P(LayoutOrder, TileIndicesFollowTheBoardFillsCreationOrder) {
    game::ClassicSpec spec = fullBoard();
    if (GetParam().level > 0) {
        useFolders(test::designedResources);
        spec = test::FairKit::designedLevel(GetParam().level, GetParam().turned);
    }
    const BoardLayout layout(spec);
    // Must hold before the arrays are filled, as they get one entry for each tile of the layout.
    ASSERT_EQ(layout.tileCount(), spec.lengthUnit);
    std::vector<std::int32_t> arrValue;
    std::vector<engine::Sprite> sprites;
    for (std::int32_t i = 0; i < layout.tileCount(); ++i) {
        // Each tile gets a number of its own, from 1 because 0 marks an empty cell. A fill that
        // created tiles in another order would leave, say, 6 where tile 4 should have left 5.
        arrValue.push_back(i + 1);
        sprites.push_back(test::animalSprite(1));
    }
    MatrixStatic::setLengthAllMatrix(spec);
    game::BoardFill::createTiles(spec, arrValue, sprites, engine::loadTemplate("UnitPrefab/Unit"),
                                 engine::loadTemplate("Test/Empty"), panels);
    for (std::int32_t i = 0; i < layout.tileCount(); ++i) {
        const TileCell& cell = layout.cell(i);
        EXPECT_EQ(valueAt(cell.layer, cell.x, cell.y), i + 1) << "tile " << i;
        // The value proves the order in the model; the name proves that the tile object found at
        // that cell was made for the same layer, x and y.
        EXPECT_EQ(tile(cell.layer, cell.x, cell.y).name(), game::BoardFill::tileName(cell.layer, cell.x, cell.y));
    }
}

INSTANTIATE_TEST_SUITE_P(Fair, LayoutOrder,
                         testing::Values(OrderCase{"FullBoard", 0, false}, OrderCase{"Level191", 191, false},
                                         OrderCase{"Level130Turned", 130, true}),
                         test::rowName);

}  // namespace
