// Filling the board for a level: the animals dealt in threes and one tile per listed cell, created
// from the top layer down, named after its cell.
#include <gtest/gtest.h>

#include <map>

#include "tests/TableNames.h"
#include "tests/game/board/BoardKit.h"

namespace {

using game::BoardFill;
using game::MatrixStatic;

// Checks how the animal values for a level are dealt and how the level's cell lists become tile
// objects. The dealing tests set the animal count, rebuild the value pool from it and then ask for
// a number of values, in that order, because the deal draws on the pool in the shared state. The
// creation tests record the layer counts, create the tiles under the kit's panels and read the
// result back through the kit's cell lookups. Each test gets a new kit, so the counts and grids
// start fresh.
struct DealCase {
    std::int32_t lengthUnit;
    std::int32_t animals;
    // Animal value to number of tiles. The whole map is compared, so an animal that should not be
    // dealt has to be left out, not listed with 0.
    std::map<std::int32_t, int> counts;
};

std::ostream& operator<<(std::ostream& out, const DealCase& c) {
    return out << c.lengthUnit << " tiles " << c.animals << " animals";
}

class Dealing : public testing::TestWithParam<DealCase>, protected test::BoardKit {};

TEST_P(Dealing, ThePoolIsLaidOutUntilEveryTileHasAnAnimal) {
    MatrixStatic::amountAnimalDifferent = GetParam().animals;
    // No game mode is set here, so this keeps the count from the line above and only rebuilds the
    // pool as 1, 1, 1, 2, 2, 2 and so on.
    MatrixStatic::randomAnimalDifferent();
    std::vector<std::int32_t> values = BoardFill::dealValues(GetParam().lengthUnit);
    std::map<std::int32_t, int> counts;
    for (std::int32_t value : values)
        ++counts[value];
    EXPECT_EQ(counts, GetParam().counts);
}

// The pool holds three of each animal and is repeated from its start until the tiles run out. With
// 7 animals it has 21 values: 60 tiles take it twice (42) plus 18 more, so animals 1 to 6 get 9
// tiles and animal 7 gets 6. With 9 animals, 12 tiles end inside the first pass, and animals 5 to
// 9 are not dealt.
INSTANTIATE_TEST_SUITE_P(
        Fill, Dealing,
        testing::Values(DealCase{60, 7, {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 6}}},
                        DealCase{12, 9, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
                        DealCase{18, 6, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}}),
        test::rowName);

TEST(Dealing, TheDealtValuesAreShuffled) {
    test::BoardKit kit;
    MatrixStatic::amountAnimalDifferent = 9;
    MatrixStatic::randomAnimalDifferent();
    // 27 is exactly one pass of the 9-animal pool, so without a shuffle the result would equal the
    // pool. The kit's fixed seed keeps the outcome repeatable.
    std::vector<std::int32_t> values = BoardFill::dealValues(27);
    EXPECT_NE(values, MatrixStatic::arrValueDefault);
}

class Creating : public testing::Test, protected test::BoardKit {
protected:
    game::ClassicSpec spec;
    std::vector<engine::Sprite> sprites{test::animalSprite(1), test::animalSprite(2), test::animalSprite(3)};

    Creating() {
        // On a 9 × 9 layer, index 80 is (8, 8). On the 8 × 8 layers, 9 is (1, 1) and 63 is (7, 7).
        spec.matrix0_99 = {0, 80};
        spec.matrix1_88 = {};
        spec.matrix2_99 = {};
        spec.matrix3_88 = {9};
        spec.matrix4_99 = {};
        spec.matrix5_88 = {0, 63};
        spec.lengthUnit = 5;
        MatrixStatic::setLengthAllMatrix(spec);
    }
};

TEST_F(Creating, TilesAreCreatedFromTheTopLayerDownRowByRowAndNamedAfterTheirCell) {
    const std::vector<std::int32_t> arrValue{3, 1, 2, 2, 1};
    BoardFill::createTiles(spec, arrValue, sprites, engine::loadTemplate("UnitPrefab/Unit"),
                           engine::loadTemplate("Test/Empty"), panels);
    // Same length and order as arrValue: the value at position i belongs to the i-th tile created,
    // so (5; 0, 0) gets 3 and (0; 8, 8) gets 1.
    const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> order{
            {5, 0, 0}, {5, 7, 7}, {3, 1, 1}, {0, 0, 0}, {0, 8, 8}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto [matrix, x, y] = order[i];
        const std::string name = std::to_string(matrix) + "_" + std::to_string(x) + "_" + std::to_string(y);
        EXPECT_EQ(tile(matrix, x, y).name(), name);
        EXPECT_EQ(valueAt(matrix, x, y), arrValue[i]) << name;
        // Values start at 1 and the sprite list at 0, hence the minus one.
        EXPECT_EQ(unit(matrix, x, y).getSpriteAnimal(), sprites[static_cast<std::size_t>(arrValue[i] - 1)]);
        EXPECT_EQ(tile(matrix, x, y).parent(), panels[static_cast<std::size_t>(matrix)]);
    }
}

TEST_F(Creating, EveryNonEmptyLayerGetsOneChildPerCellAndAnEmptyLayerNone) {
    BoardFill::createTiles(spec, {1, 1, 1, 2, 2}, sprites, engine::loadTemplate("UnitPrefab/Unit"),
                           engine::loadTemplate("Test/Empty"), panels);
    const std::array<std::size_t, 6> children{81, 0, 0, 64, 0, 64};
    for (std::size_t k = 0; k < children.size(); ++k)
        EXPECT_EQ(panels[k]->children().size(), children[k]) << "layer " << k;
    // Children stand in cell order, row times side plus column, so child 63 of an 8 × 8 panel is
    // cell (7, 7), and child 1 is the unlisted cell (0, 1).
    EXPECT_EQ(panels[5]->children()[63]->name(), "5_7_7") << "placeholders keep the empty cells open";
    EXPECT_TRUE(panels[5]->children()[1]->name().empty());
}

TEST_F(Creating, ATileCreatedUnderAnotherIsGreyAndTheOthersFree) {
    spec.matrix1_88 = {0};
    spec.lengthUnit = 6;
    // The constructor counted five tiles; the added cell changes layer 1, so the counts have to be
    // taken again before creating.
    MatrixStatic::setLengthAllMatrix(spec);
    BoardFill::createTiles(spec, {1, 1, 1, 2, 2, 2}, sprites, engine::loadTemplate("UnitPrefab/Unit"), {},
                           panels);
    // Read with no frame run since creation, so the grey state is already set by then. Layers 1
    // and 5 are both 8 × 8 and overlap at the same cell; (5; 7, 7) reaches (0; 8, 8) across the
    // empty layers between.
    EXPECT_FALSE(isFree(1, 0, 0)) << "under (5; 0, 0)";
    EXPECT_FALSE(isFree(0, 0, 0)) << "under (1; 0, 0)";
    EXPECT_FALSE(isFree(0, 8, 8)) << "under (5; 7, 7)";
    EXPECT_EQ(unit(0, 0, 0).background->color, game::GameStatic::colorFade);
    EXPECT_EQ(unit(0, 0, 0).spriteAnimal->color, game::GameStatic::colorFade);
    EXPECT_TRUE(isFree(3, 1, 1));
    EXPECT_TRUE(isFree(5, 0, 0));
    EXPECT_EQ(unit(3, 1, 1).spriteAnimal->color, engine::Color::white());
}

}  // namespace
