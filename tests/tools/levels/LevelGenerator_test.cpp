// The generator: the same designs from the same seed, and every design it keeps a valid level.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/levels/DesignChecks.h"
#include "tools/levels/LevelCurve.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/PieceBook.h"

#include "tests/TableNames.h"

namespace {

using namespace game::levels;

// Flattens a batch to one list with layerCount entries for each design, in order. Empty layers are
// kept, so entry i always belongs to design i / layerCount, and two lists are equal only when the
// same cells come in the same order. Picture and recipe names are not compared.
std::vector<std::vector<std::int32_t>> cellsOf(const std::vector<LevelDesign>& designs) {
    std::vector<std::vector<std::int32_t>> cells;
    for (const LevelDesign& design : designs)
        for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k)
            cells.push_back(design.spec.layer(k));
    return cells;
}

TEST(LevelGenerator, DrawsTheSameDesignsFromTheSameSeed) {
    const std::int32_t level = 120;
    const LevelTarget target = LevelCurve::target(level);
    // Each batch comes from a generator of its own, so both start from the seed alone and the
    // second cannot depend on what the first one drew.
    const auto first = LevelGenerator(5).classicCandidates(level, target, 8);
    const auto again = LevelGenerator(5).classicCandidates(level, target, 8);
    const auto otherSeed = LevelGenerator(6).classicCandidates(level, target, 8);
    // Two empty batches would compare equal and prove nothing about the seed.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(cellsOf(first), cellsOf(again));
    EXPECT_NE(cellsOf(first), cellsOf(otherSeed));
}

// Level 180's castle gives 80 designs of its own in a wide window, all of them easy: a batch of only
// those left the level far easier than its aim.
TEST(LevelGenerator, DrawsOtherPicturesBesideTheLevelsOwnEvenWhenItsOwnWouldFillTheBatch) {
    const std::int32_t level = 180;
    const LevelGenerator generator(2026);
    const auto designs = generator.classicCandidates(level, LevelCurve::target(level), 80);
    const auto own = std::count_if(designs.begin(), designs.end(), [&](const LevelDesign& design) {
        return design.shape == generator.shapeFor(level).name;
    });
    // Both sides matter: the level's own picture must still appear, and it may take at most half
    // of the batch plus one. A full batch of 80 allows 41; integer division makes that 4 for a
    // batch of 7.
    EXPECT_GT(own, 0);
    EXPECT_LE(own, static_cast<std::ptrdiff_t>(designs.size()) / 2 + 1);
}

// The parameter is a level number, from which each test works out its own target.
class DesignsOfALevel : public testing::TestWithParam<std::int32_t> {};

TEST_P(DesignsOfALevel, AreValidAndFitTheLevelsTilesAndLayers) {
    const std::int32_t level = GetParam();
    const LevelTarget target = LevelCurve::target(level);
    for (const LevelDesign& design : LevelGenerator(2026).classicCandidates(level, target, 12)) {
        EXPECT_TRUE(DesignChecks::isValidClassic(design.spec)) << design.shape << " " << design.recipe;
        EXPECT_GE(design.spec.lengthUnit, target.minTiles);
        EXPECT_LE(design.spec.lengthUnit, target.maxTiles);
        std::int32_t layers = 0;
        for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k)
            layers += !design.spec.layer(k).empty();
        EXPECT_GE(layers, target.minLayers);
        EXPECT_LE(layers, target.maxLayers);
    }
}

TEST_P(DesignsOfALevel, LookAtLeastAsMuchLikeTheirPictureAsAskedFor) {
    const std::int32_t level = GetParam();
    const double leastLikeness = 0.5;
    const auto designs =
            LevelGenerator(2026).classicCandidates(level, LevelCurve::target(level), 12, 0, leastLikeness);
    // An empty batch would pass the loop below without a single check.
    ASSERT_FALSE(designs.empty());
    for (const LevelDesign& design : designs)
        EXPECT_GE(design.likeness, leastLikeness) << design.shape << " " << design.recipe;
}

// From above the board shows its picture's holes and gaps: an 8 × 8 tile lies wholly on the picture.
TEST_P(DesignsOfALevel, NeverCoverAnyPartOfACellOutsideTheirPicture) {
    const std::int32_t level = GetParam();
    for (const LevelDesign& design :
         LevelGenerator(2026).classicCandidates(level, LevelCurve::target(level), 12)) {
        // A design carries only its picture's name, so the mask is looked up in the book. The
        // ASSERT below must come before any use of the iterator, since an unknown name leaves it
        // at the end.
        const auto shape = std::find_if(ShapeBook::shapes().begin(), ShapeBook::shapes().end(),
                                        [&](const Shape& s) { return s.name == design.shape; });
        ASSERT_NE(shape, ShapeBook::shapes().end()) << design.shape;
        for (const LayerMask& layer : DesignChecks::masksOf(design.spec)) {
            // A cell of an 8 × 8 layer sits half a cell in and so lies over four cells of the 9 ×
            // 9 grid. It is allowed only if all four belong to the picture, which is what within()
            // keeps; a 9 × 9 layer is held to the picture directly.
            const LayerMask allowed = layer.side() == 9 ? shape->picture : shape->picture.within();
            EXPECT_TRUE(layer.minus(allowed).empty()) << design.shape << " " << design.recipe;
        }
    }
}

// Three tests over seven levels make 21 cases, with the first level and level 200 among them.
INSTANTIATE_TEST_SUITE_P(Levels, DesignsOfALevel, testing::Values(1, 10, 11, 55, 100, 151, 200),
                         test::rowName);

TEST(PieceBook, DesignsOnlyValidPiecesWithNothingFreeBelow) {
    for (const Shape& shape : ShapeBook::shapes())
        for (const PieceDesign& design : PieceBook::designs(shape)) {
            EXPECT_TRUE(DesignChecks::isValidPiece(design.piece())) << design.shape << " " << design.cover;
            // Taking away every lower cell that an upper tile touches must leave nothing: each
            // lower tile starts covered by at least one upper tile.
            EXPECT_TRUE(design.lower.minus(design.upper.touching()).empty())
                    << design.shape << " " << design.cover;
        }
}

}  // namespace
