// The level records: their empty form and the quarter turn clockwise of their layers.
#include <gtest/gtest.h>

#include <set>

#include "game/board/levels/LayerTurn.h"
#include "game/board/levels/LevelFile.h"
#include "tests/TableNames.h"
#include "tests/game/board/BoardKit.h"

namespace {

using game::ClassicSpec;
using game::UnlimitedSpec;

// The numbers of a full layer in rising order, for example 0 to 80 for side 9. A full layer must
// come out of a turn unchanged.
std::vector<std::int32_t> everyCell(std::int32_t side) {
    std::vector<std::int32_t> cells(static_cast<std::size_t>(side * side));
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = static_cast<std::int32_t>(i);
    return cells;
}

// A level without tiles in the occupied-cell form. A new record starts with a zero per cell, and
// those zeros would be taken for cell number 0 repeated.
ClassicSpec emptyLevel() {
    ClassicSpec spec;
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        spec.layer(k).clear();
    return spec;
}

// Thirty-three tiles over all six layers, some covering others.
constexpr std::string_view sixLayers =
        R"({"lengthUnit":33,"matrix0_99":[0,4,8,20,36,40,44,72,76,80],"matrix1_88":[0,7,56,63],)"
        R"("matrix2_99":[20,24,56,60],"matrix3_88":[18,19,20,21,34,37],"matrix4_99":[30,31,32,39,40,41],)"
        R"("matrix5_88":[1,27,28]})";

// Both lists are in rising order. The layer number also chooses the side: even layers are 9 x 9
// and odd ones 8 x 8, so the same cell can turn into different numbers.
struct TurnCase {
    std::int32_t layer;
    std::vector<std::int32_t> before;
    std::vector<std::int32_t> after;
};

// A few cells by number, a long list by its length.
std::ostream& operator<<(std::ostream& out, const TurnCase& c) {
    out << "layer " << c.layer << " ";
    if (c.before.empty())
        return out << "no cells";
    // Without this limit the full-layer rows would print all their 81 or 64 numbers.
    if (c.before.size() > 4)
        return out << c.before.size() << " cells";
    return out << testing::PrintToString(c.before);
}

// Serves the table of single-layer turns. The plain tests further down share its name as a suite
// but do not use this class.
class QuarterTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(QuarterTurn, ALayerTurnsAQuarterTurnClockwiseAboutItsCentre) {
    ClassicSpec spec = emptyLevel();
    spec.layer(GetParam().layer) = GetParam().before;
    // The count is set by hand to match the list, because the turn is expected to carry it over
    // unchanged.
    spec.lengthUnit = static_cast<std::int32_t>(GetParam().before.size());
    spec.rotationMatrix();
    EXPECT_EQ(spec.layer(GetParam().layer), GetParam().after);
    EXPECT_EQ(spec.lengthUnit, static_cast<std::int32_t>(GetParam().before.size()));
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k) {
        if (k != GetParam().layer) {
            EXPECT_TRUE(spec.layer(k).empty()) << "an empty layer stays empty";
        }
    }
}

// Cell number is row times side plus column, and a turn sends (row, column) to (column, side - 1 -
// row). Cell 0 becomes (0, 8), which is 8 on a 9 x 9 layer and 7 on an 8 x 8 one; cell 1 becomes
// (1, 8), which is 17. The four corners swap places, yet the expected list still reads 0, 8, 72,
// 80: the result has to be sorted again, as the level files require.
INSTANTIATE_TEST_SUITE_P(Layers, QuarterTurn,
                         testing::Values(TurnCase{0, {0}, {8}}, TurnCase{1, {0}, {7}},
                                         TurnCase{2, {40}, {40}}, TurnCase{4, {80}, {72}},
                                         TurnCase{3, {63}, {56}}, TurnCase{0, {8}, {80}},
                                         TurnCase{5, {7}, {63}}, TurnCase{0, {0, 1}, {8, 17}},
                                         TurnCase{2, {0, 8, 72, 80}, {0, 8, 72, 80}},
                                         TurnCase{1, {0, 1, 2}, {7, 15, 23}},
                                         TurnCase{0, everyCell(9), everyCell(9)},
                                         TurnCase{1, everyCell(8), everyCell(8)}, TurnCase{0, {}, {}}),
                         test::rowName);

TEST(QuarterTurn, FourTurnsGiveBackTheSameLevel) {
    std::optional<ClassicSpec> read = game::LevelFile::parseClassic(sixLayers);
    ASSERT_TRUE(read);
    const ClassicSpec original = *read;
    ClassicSpec turned = original;
    turned.rotationMatrix();
    // Makes sure that a turn changes something; otherwise a turn that did nothing would pass the
    // comparison below.
    EXPECT_NE(turned.matrix3_88, original.matrix3_88);
    // Counting starts at 1 because one turn was already made above, which gives four in all.
    for (int turn = 1; turn < 4; ++turn)
        turned.rotationMatrix();
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        EXPECT_EQ(turned.layer(k), original.layer(k)) << "layer " << k;
}

// The two layers have different sides, so the same cell 0 must go to 8 on the first and to 7 on
// the second.
TEST(QuarterTurn, APieceTurnsBothItsLayers) {
    UnlimitedSpec piece;
    piece.lengthUnit = 3;
    piece.matrix0_99 = {0, 1};
    piece.matrix1_88 = {0};
    piece.rotationMatrix();
    EXPECT_EQ(piece.matrix0_99, (std::vector<std::int32_t>{8, 17}));
    EXPECT_EQ(piece.matrix1_88, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(piece.lengthUnit, 3);
}

// The covered tiles of a level, per layer, as occupied-cell lists.
std::vector<std::vector<std::int32_t>> coveredCells(const ClassicSpec& spec) {
    // The grids are static, so each call makes its own kit and depends on it to start from an
    // empty board. Tiles left from an earlier call would cover cells of the turned level.
    test::BoardKit kit;
    // All layers are placed before any is examined, because being covered depends on the layers
    // above. The value 1 only marks a cell as occupied.
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        for (std::int32_t index : spec.layer(k))
            game::MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)]->at(
                    index / game::layerSide(k), index % game::layerSide(k)) = 1;
    std::vector<std::vector<std::int32_t>> covered(ClassicSpec::layerCount);
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        for (std::int32_t index : spec.layer(k))
            if (game::MatrixStatic::hasUnitAbove(k, index / game::layerSide(k), index % game::layerSide(k)))
                covered[static_cast<std::size_t>(k)].push_back(index);
    return covered;
}

// Turning the level and then finding the covered tiles must give the same as finding them first
// and turning that list. If cell 18 of layer 3, at (2, 2), is covered before, cell 21, at (2, 5),
// must be covered after.
TEST(QuarterTurn, ATurnedLevelIsTheSamePuzzleSeenFromAnotherSide) {
    std::optional<ClassicSpec> read = game::LevelFile::parseClassic(sixLayers);
    ASSERT_TRUE(read);
    ClassicSpec spec = *read;
    std::vector<std::vector<std::int32_t>> before = coveredCells(spec);
    // With no covered tile on this layer the comparison would be between empty lists and prove
    // little.
    ASSERT_FALSE(before[3].empty());
    spec.rotationMatrix();
    std::vector<std::vector<std::int32_t>> after = coveredCells(spec);
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        EXPECT_EQ(after[static_cast<std::size_t>(k)],
                  game::LayerTurn::turned(before[static_cast<std::size_t>(k)], game::layerSide(k)))
                << "layer " << k;
}

// Fixes the starting form of both records: one zero per cell, not an empty list. Code that fills
// in occupied cells therefore has to replace or clear the layers first.
TEST(Records, ANewRecordIsEmptyInThePerCellForm) {
    ClassicSpec level;
    EXPECT_EQ(level.lengthUnit, 0);
    const std::array<std::size_t, 6> sizes{81, 64, 81, 64, 81, 64};
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        EXPECT_EQ(level.layer(k), std::vector<std::int32_t>(sizes[static_cast<std::size_t>(k)], 0));
    UnlimitedSpec piece;
    EXPECT_EQ(piece.lengthUnit, 0);
    EXPECT_EQ(piece.matrix0_99, std::vector<std::int32_t>(81, 0));
    EXPECT_EQ(piece.matrix1_88, std::vector<std::int32_t>(64, 0));
}

TEST(Records, ARecordIsWrittenWithItsMembersInDeclarationOrder) {
    ClassicSpec spec = emptyLevel();
    spec.lengthUnit = 3;
    spec.matrix0_99 = {0, 1, 2};
    // The text is compared as a whole, so a renamed or reordered member fails here. The layers
    // were cleared beforehand, which is why they are written as [] and not as rows of zeros.
    EXPECT_EQ(engine::json::write(spec),
              R"({"lengthUnit":3,"matrix0_99":[0,1,2],"matrix1_88":[],"matrix2_99":[],"matrix3_88":[],)"
              R"("matrix4_99":[],"matrix5_88":[]})");
}

}  // namespace
