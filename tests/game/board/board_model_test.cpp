// The board model: cell arithmetic, which cells overlap, free and covered tiles, freeing as tiles
// leave, the animal pool and emptying the model.
#include <gtest/gtest.h>

#include <set>

#include "game/board/modes/BoardMode.h"
#include "tests/TableNames.h"
#include "tests/game/board/BoardKit.h"

namespace {

using game::MatrixStatic;
using test::TileAt;

// Checks the static board model that the game shares through MatrixStatic, from cell arithmetic up
// to a board being played and then emptied. The table-driven tests write cells or draw counts
// directly, while the freeing tests build real tiles with fill, tap them and read back their
// state. A tap changes whether tiles are free at once, but colours follow over later frames, so a
// test must run game time before it expects white. Since the model is static, each test gets its
// own BoardKit, as a base of its fixture or as a local, and starts from the board that kit sets
// up.
struct IndexCase {
    std::int32_t index;
    bool isMatrix_9x9;
    std::array<std::int32_t, 2> xy;
};

// Index 9 is in the table twice, so the text needs the board's side to tell the two rows apart.
std::ostream& operator<<(std::ostream& out, const IndexCase& c) {
    return out << "index " << c.index << (c.isMatrix_9x9 ? " of 9x9" : " of 8x8");
}

class CellIndex : public testing::TestWithParam<IndexCase> {};

// The row is the index divided by the side and the column is the remainder: 9 gives (1, 0) on a
// side of 9 but (1, 1) on a side of 8, and 80 = 8 × 9 + 8 is the last cell of a 9 × 9 layer.
TEST_P(CellIndex, ACellIndexIsRowTimesSidePlusColumn) {
    EXPECT_EQ(MatrixStatic::indexToXY(GetParam().index, GetParam().isMatrix_9x9), GetParam().xy);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellIndex,
                         testing::Values(IndexCase{80, true, {8, 8}}, IndexCase{63, false, {7, 7}},
                                         IndexCase{9, true, {1, 0}}, IndexCase{9, false, {1, 1}},
                                         IndexCase{0, true, {0, 0}}, IndexCase{40, true, {4, 4}}),
                         test::rowName);

// Layer, row and column, in the order the model's own calls take them.
struct Cell {
    std::int32_t matrix;
    std::int32_t x;
    std::int32_t y;
};

// The question is put to `tile`; `other` is the possible cover, and `covered` is the expected
// answer.
struct OverlapCase {
    Cell tile;
    Cell other;
    bool covered;
};

std::ostream& operator<<(std::ostream& out, const OverlapCase& c) {
    return out << c.tile.matrix << "_" << c.tile.x << "_" << c.tile.y << " with a tile on " << c.other.matrix
               << "_" << c.other.x << "_" << c.other.y;
}

class Overlap : public testing::TestWithParam<OverlapCase>, protected test::BoardKit {};

// Both cells are filled, the asked one too, so the rows that expect false also show that a tile
// never counts as its own cover.
TEST_P(Overlap, ATileIsCoveredExactlyByTheHigherCellsThatOverlapIt) {
    const OverlapCase& c = GetParam();
    for (Cell cell : {c.tile, c.other})
        MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(cell.matrix)]->at(cell.x, cell.y) = 1;
    EXPECT_EQ(MatrixStatic::hasUnitAbove(c.tile.matrix, c.tile.x, c.tile.y), c.covered);
}

// Layers of unlike parity sit half a cell apart. A 9 × 9 cell (x, y) lies under the 8 × 8 cells of
// rows x-1 to x and columns y-1 to y, so (0, 5) is covered from (0, 4) and (0, 5) but not from (0,
// 6). Seen from an 8 × 8 cell the range runs the other way, x to x+1 and y to y+1, so (7, 7) is
// covered from (8, 8) but not from (8, 6).
INSTANTIATE_TEST_SUITE_P(
        Layers, Overlap,
        testing::Values(
                // A 9 × 9 corner or edge cell has fewer than four 8 × 8 cells over it.
                OverlapCase{{0, 0, 0}, {1, 0, 0}, true}, OverlapCase{{0, 0, 0}, {1, 0, 1}, false},
                OverlapCase{{0, 0, 0}, {1, 1, 0}, false}, OverlapCase{{0, 8, 8}, {1, 7, 7}, true},
                OverlapCase{{0, 8, 8}, {1, 7, 6}, false}, OverlapCase{{0, 8, 8}, {1, 6, 7}, false},
                OverlapCase{{0, 0, 5}, {1, 0, 4}, true}, OverlapCase{{0, 0, 5}, {1, 0, 5}, true},
                OverlapCase{{0, 0, 5}, {1, 0, 6}, false}, OverlapCase{{0, 0, 5}, {1, 1, 4}, false},
                OverlapCase{{0, 0, 8}, {1, 0, 7}, true}, OverlapCase{{0, 8, 0}, {1, 7, 0}, true},
                // An 8 × 8 cell lies over four 9 × 9 cells.
                OverlapCase{{1, 0, 0}, {2, 0, 0}, true}, OverlapCase{{1, 0, 0}, {2, 1, 1}, true},
                OverlapCase{{1, 0, 0}, {2, 0, 2}, false}, OverlapCase{{1, 7, 7}, {2, 8, 8}, true},
                OverlapCase{{1, 7, 7}, {2, 8, 6}, false},
                // Layers of the same parity cover the same cell only, however far up.
                OverlapCase{{0, 3, 4}, {2, 3, 4}, true}, OverlapCase{{0, 3, 4}, {4, 3, 4}, true},
                OverlapCase{{0, 3, 4}, {4, 3, 5}, false}, OverlapCase{{1, 2, 2}, {5, 2, 2}, true},
                OverlapCase{{1, 2, 2}, {5, 2, 3}, false}, OverlapCase{{0, 3, 4}, {5, 3, 4}, true},
                OverlapCase{{0, 3, 4}, {5, 2, 3}, true}, OverlapCase{{0, 3, 4}, {5, 3, 5}, false},
                // Only higher layers count; the top layer is never covered.
                OverlapCase{{2, 3, 4}, {1, 3, 4}, false}, OverlapCase{{5, 0, 0}, {4, 0, 0}, false}),
        test::rowName);

// Goes the opposite way to the table: one tile at a time on layer 1, then all 81 cells of layer 0
// are asked whether they are covered. For the last tile, (7, 7), the answer is (7, 7), (7, 8), (8,
// 7) and (8, 8), still inside the 9 × 9 layer.
TEST(Overlap, Every8x8CellLiesOverFour9x9CellsThatAllExist) {
    test::BoardKit kit;
    for (std::int32_t x = 0; x < 8; ++x)
        for (std::int32_t y = 0; y < 8; ++y) {
            MatrixStatic::value_matrix1_8x8.at(x, y) = 1;
            std::set<std::pair<int, int>> covered;
            for (std::int32_t i = 0; i < 9; ++i)
                for (std::int32_t j = 0; j < 9; ++j)
                    if (MatrixStatic::hasUnitAbove(0, i, j))
                        covered.insert({i, j});
            std::set<std::pair<int, int>> expected{{x, y}, {x, y + 1}, {x + 1, y}, {x + 1, y + 1}};
            EXPECT_EQ(covered, expected) << x << "," << y;
            // Without emptying the cell again, the next round would also collect the cells under
            // this tile.
            MatrixStatic::value_matrix1_8x8.at(x, y) = 0;
        }
}

// The limit depends on the layer: index 8 is already outside layer 1, whose side is 8, while layer
// 0 ends at 9. Negative indexes must answer false as well.
TEST(Overlap, CellsOutsideALayerHoldNoTile) {
    test::BoardKit kit;
    EXPECT_FALSE(MatrixStatic::hasUnitAt(1, 8, 0));
    EXPECT_FALSE(MatrixStatic::hasUnitAt(1, 0, 8));
    EXPECT_FALSE(MatrixStatic::hasUnitAt(0, 9, 0));
    EXPECT_FALSE(MatrixStatic::hasUnitAt(0, -1, 0));
    EXPECT_FALSE(MatrixStatic::hasUnitAt(0, 0, -1));
}

class Freeing : public testing::Test, protected test::BoardKit {
protected:
    // Covered, greyed by how many layers lie on it.
    void expectGrey(std::int32_t matrix, std::int32_t x, std::int32_t y, std::int32_t coveringLayers = 1) {
        EXPECT_FALSE(isFree(matrix, x, y));
        // The shade depends on the number of covering layers, not of tiles, and the animal picture
        // and its background must carry the same one.
        EXPECT_EQ(unit(matrix, x, y).spriteAnimal->color, game::UnitScript::coverShade(coveringLayers));
        EXPECT_EQ(unit(matrix, x, y).background->color, game::UnitScript::coverShade(coveringLayers));
    }
    void expectWhite(std::int32_t matrix, std::int32_t x, std::int32_t y) {
        EXPECT_TRUE(isFree(matrix, x, y));
        EXPECT_EQ(unit(matrix, x, y).spriteAnimal->color, engine::Color::white());
        EXPECT_EQ(unit(matrix, x, y).background->color, engine::Color::white());
    }
};

// The bottom tile starts under three tiles on two layers, hence the shade for 2. Taking the top
// tile leaves two tiles on layer 1, which is one layer, and the shade stays at 1 until the second
// of them has gone.
TEST_F(Freeing, TheWorkedExampleFreesEachTileWhenItsLastCoverLeaves) {
    fill({{0, 3, 4, 1}, {1, 3, 3, 2}, {1, 2, 4, 3}, {2, 3, 4, 4}});
    expectWhite(2, 3, 4);
    expectGrey(1, 3, 3);
    expectGrey(1, 2, 4);
    expectGrey(0, 3, 4, 2);

    tap(2, 3, 4);
    // Checked before any frame runs: tiles become free within the tap itself, and only the
    // brightening takes time.
    EXPECT_TRUE(isFree(1, 2, 4));
    EXPECT_TRUE(isFree(1, 3, 3));
    EXPECT_FALSE(isFree(0, 3, 4));
    runFor(game::GameStatic::timeMoveToQueue);
    expectWhite(1, 2, 4);
    expectWhite(1, 3, 3);
    expectGrey(0, 3, 4);

    tap(1, 2, 4);
    runFor(game::GameStatic::timeMoveToQueue);
    expectGrey(0, 3, 4);

    tap(1, 3, 3);
    EXPECT_TRUE(isFree(0, 3, 4));
    runFor(game::GameStatic::timeMoveToQueue);
    expectWhite(0, 3, 4);
    // The queue holds the values in the order tapped, 4, 3, 2, with zeros for the empty places.
    EXPECT_EQ(queue(), (std::vector<std::int32_t>{4, 3, 2, 0, 0, 0, 0}));
    EXPECT_EQ(MatrixStatic::lengthUnitsAllMatrix, (std::array<std::int32_t, 6>{1, 0, 0, 0, 0, 0}));
}

// The tile at (4; 0, 0) stays behind, so the freeing can't depend on layer 4 becoming empty.
TEST_F(Freeing, ATileCoveredOnlyFromFourLayersUpIsFreedWhenThatTileLeaves) {
    fill({{0, 3, 4, 1}, {4, 3, 4, 2}, {4, 0, 0, 3}});
    expectGrey(0, 3, 4);
    tap(4, 3, 4);
    EXPECT_TRUE(isFree(0, 3, 4));
    // Halfway through the move the colour must lie strictly between the faded value and full
    // white, which rules out a jump at either end.
    runFor(game::GameStatic::timeMoveToQueue / 2);
    EXPECT_GT(unit(0, 3, 4).spriteAnimal->color.r, game::GameStatic::valueFadeColor);
    EXPECT_LT(unit(0, 3, 4).spriteAnimal->color.r, 1.0f) << "it brightens over 0.3 s";
    runFor(game::GameStatic::timeMoveToQueue / 2);
    expectWhite(0, 3, 4);
}

// A sweep over the whole board would find (0; 0, 0) uncovered and free it, so its staying locked
// shows that only the cells under the departed tile are visited.
TEST_F(Freeing, OnlyTheTilesTheDepartedTileOverlappedAreLookedAt) {
    // (0; 0, 0) lies under nothing but is made to look covered; a tile leaving elsewhere leaves it so.
    fill({{0, 0, 0, 1}, {0, 8, 8, 2}, {1, 7, 7, 3}});
    unit(0, 0, 0).canNotClick();
    tap(1, 7, 7);
    EXPECT_TRUE(isFree(0, 8, 8));
    EXPECT_FALSE(isFree(0, 0, 0));
}

// The value cell decides whether a place is occupied, so it must go to 0, while the object cell
// and the first queue place both refer to the same tile. The two tiles it covered become free but
// still count on layer 2.
TEST_F(Freeing, ATileLeavingTheBoardEmptiesItsValueCellButItsObjectCellKeepsTheTile) {
    fill({{3, 1, 1, 1}, {2, 1, 1, 2}, {2, 2, 2, 3}});
    engine::Object& leaving = tile(3, 1, 1);
    tap(3, 1, 1);
    EXPECT_EQ(valueAt(3, 1, 1), 0);
    EXPECT_EQ(MatrixStatic::object_matrix3_8x8.at(1, 1).get(), &leaving);
    EXPECT_EQ(MatrixStatic::queue7Object[0].get(), &leaving);
    EXPECT_EQ(MatrixStatic::lengthUnitsAllMatrix[3], 0);
    EXPECT_EQ(MatrixStatic::lengthUnitsAllMatrix[2], 2);
}

// Both bounds are inclusive.
struct AnimalCountCase {
    game::TypeGame typeGame;
    std::int32_t lowest;
    std::int32_t highest;
};

std::ostream& operator<<(std::ostream& out, const AnimalCountCase& c) {
    return out << game::boardModeName(c.typeGame);
}

class AnimalCount : public testing::TestWithParam<AnimalCountCase>, protected test::BoardKit {};

TEST_P(AnimalCount, EachBoardModeDrawsItsNumberOfAnimalsAndBuildsThePoolInThrees) {
    game::GameStatic::typeGame = GetParam().typeGame;
    std::set<std::int32_t> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        MatrixStatic::randomAnimalDifferent();
        drawn.insert(MatrixStatic::amountAnimalDifferent);
        const std::int32_t m = MatrixStatic::amountAnimalDifferent;
        ASSERT_EQ(MatrixStatic::lengthAnimalDifferent, 3 * m);
        // The size is asserted first because the loop below indexes the pool up to 3m - 1.
        ASSERT_EQ(MatrixStatic::arrValueDefault.size(), static_cast<std::size_t>(3 * m));
        for (std::int32_t i = 0; i < 3 * m; ++i)
            ASSERT_EQ(MatrixStatic::arrValueDefault[static_cast<std::size_t>(i)], i / 3 + 1);
    }
    // The set is ordered, so its ends are the smallest and largest counts drawn. The size check
    // then rules out gaps: Classic, 6 to 9, must have produced 4 different counts.
    EXPECT_EQ(*drawn.begin(), GetParam().lowest);
    EXPECT_EQ(*drawn.rbegin(), GetParam().highest);
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(GetParam().highest - GetParam().lowest + 1));
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimalCount,
                         testing::Values(AnimalCountCase{game::TypeGame::Classic, 6, 9},
                                         AnimalCountCase{game::TypeGame::Unlimited, 16, 17},
                                         AnimalCountCase{game::TypeGame::Travel, 7, 10}),
                         test::rowName);

// The old pool {9} must be replaced, not extended: a count of 2 gives three 1s and three 2s.
TEST(AnimalCount, NoBoardModeKeepsTheCountAndRebuildsThePoolFromIt) {
    test::BoardKit kit;
    MatrixStatic::amountAnimalDifferent = 2;
    MatrixStatic::arrValueDefault = {9};
    MatrixStatic::randomAnimalDifferent();
    EXPECT_EQ(MatrixStatic::amountAnimalDifferent, 2);
    EXPECT_EQ(MatrixStatic::lengthAnimalDifferent, 6);
    EXPECT_EQ(MatrixStatic::arrValueDefault, (std::vector<std::int32_t>{1, 1, 1, 2, 2, 2}));
}

// The lists hold cell indexes, so {40} counts as one tile and an empty list as none.
TEST(LayerCounts, EachLayerCountsTheCellsItsListNames) {
    test::BoardKit kit;
    game::ClassicSpec spec;
    spec.matrix0_99 = {0, 1, 2};
    spec.matrix1_88 = {};
    spec.matrix2_99 = {40};
    spec.matrix3_88 = {};
    spec.matrix4_99 = {};
    spec.matrix5_88 = {0, 63};
    MatrixStatic::setLengthAllMatrix(spec);
    EXPECT_EQ(MatrixStatic::lengthUnitsAllMatrix, (std::array<std::int32_t, 6>{3, 0, 1, 0, 0, 2}));
}

// The three 1s match and vanish, the 2 waits in the queue and the two 3s remain on the board, so
// one clean-up meets tiles in all three states.
TEST_F(Freeing, LeavingALevelDestroysEveryTileAndEmptiesTheModel) {
    fill({{1, 0, 0, 1}, {1, 0, 1, 1}, {1, 0, 2, 1}, {0, 5, 5, 2}, {0, 6, 6, 3}, {0, 7, 7, 3}});
    tap(1, 0, 0);
    tap(1, 0, 1);
    tap(1, 0, 2);
    tap(0, 5, 5);
    std::vector<engine::Ref<engine::Object>> tiles;
    // The object cells still refer to tapped tiles, so tile() can find them here. The references
    // are taken before the clean-up because they can be asked afterwards whether their object
    // still exists, which a plain pointer can't.
    for (Cell cell : {Cell{1, 0, 0}, Cell{0, 5, 5}, Cell{0, 7, 7}})
        tiles.emplace_back(tile(cell.matrix, cell.x, cell.y));
    MatrixStatic::amountAnimalDifferent = 3;

    MatrixStatic::deleteAllMatrix();
    engine.frame(test::frameSeconds);

    for (const auto& gone : tiles)
        EXPECT_FALSE(gone) << "vanished, queued and board tiles alike";
    EXPECT_EQ(queue(), std::vector<std::int32_t>(7, 0));
    EXPECT_EQ(MatrixStatic::lengthUnitsAllMatrix, (std::array<std::int32_t, 6>{}));
    EXPECT_FALSE(MatrixStatic::QueueObjectPosition[0]);
    EXPECT_FALSE(MatrixStatic::positionQueueMoveTo);
    EXPECT_EQ(valueAt(0, 7, 7), 0);
    EXPECT_FALSE(MatrixStatic::object_matrix0_9x9.at(7, 7));
    // The layer tables must still point at the same matrices, since valueAt and the next fill
    // reach the cells through them.
    EXPECT_EQ(MatrixStatic::listValueAllMatrix[1], &MatrixStatic::value_matrix1_8x8);
    EXPECT_EQ(MatrixStatic::listObjectAllMatrix[4], &MatrixStatic::object_matrix4_9x9);
    // Six tiles less the three matched; the clean-up leaves this count and the animal count as
    // they were.
    EXPECT_EQ(MatrixStatic::amountUnit, 3) << "the next level start sets it";
    EXPECT_EQ(MatrixStatic::amountAnimalDifferent, 3);
}

}  // namespace
