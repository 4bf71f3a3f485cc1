// The software frame's coverage grid: a picture is skipped only when every pixel of it is hidden, and
// drawn only in the parts not hidden.
#include "platform/sdl/CoverageGrid.h"
#include "tests/TableNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

namespace {

using engine::sdl::CoverageGrid;

// Runs a grid through two tables of cases. Each case resets a fresh grid to 100 × 60, covers one
// opaque rectangle, then asks about a second one: the first suite wants a yes or no from hides,
// the second the list that appendVisibleParts extends. No grid is shared, so a case can't be
// affected by the one before it.
struct CoverageCase {
    const char* name;
    SDL_Rect opaque;
    SDL_Rect behind;
    bool hidden;
};

// GoogleTest prints a failing case's parameter through this operator; without it the struct would
// be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const CoverageCase& row) {
    return out << row.name;
}

class Coverage : public testing::TestWithParam<CoverageCase> {};

// A 100 × 60 screen: blocks of 8 pixels, the last column and row cut by the screen's edge.
TEST_P(Coverage, HidesOnlyWhatLiesWhollyUnderWholeBlocks) {
    CoverageGrid grid;
    grid.reset(100, 60);
    grid.cover(GetParam().opaque);
    EXPECT_EQ(grid.hides(GetParam().behind), GetParam().hidden);
}

// The opaque {5, 5, 30, 30} spans 5 to 35, so only the blocks from 8 to 32 lie wholly under it.
// The cut blocks start at 96 and 56 and are 4 pixels wide and high. A rectangle at x 120 has no
// pixel on the screen, so it is hidden though nothing is covered.
INSTANTIATE_TEST_SUITE_P(
        Cases, Coverage,
        testing::Values(
                CoverageCase{"InsideAlignedBlocks", {8, 8, 32, 32}, {8, 8, 32, 32}, true},
                CoverageCase{"OnePixelPastTheOpaqueEdge", {8, 8, 32, 32}, {8, 8, 33, 32}, false},
                CoverageCase{
                        "OpaqueNotOnBlockEdgesCoversOnlyWholeBlocks", {5, 5, 30, 30}, {8, 8, 24, 24}, true},
                CoverageCase{
                        "PartBlockOfAnUnalignedOpaqueIsNotCovered", {5, 5, 30, 30}, {5, 5, 30, 30}, false},
                CoverageCase{"TheCutBlocksAtTheScreenEdgeCountByTheirVisiblePart",
                             {80, 40, 40, 40},
                             {96, 56, 4, 4},
                             true},
                CoverageCase{"OffScreenIsHidden", {0, 0, 0, 0}, {120, 0, 10, 10}, true},
                CoverageCase{"NothingCoveredHidesNothing", {0, 0, 0, 0}, {10, 10, 1, 1}, false}),
        test::rowName);

using Part = std::tuple<int, int, int, int>;  // x, y, width, height

struct VisiblePartsCase {
    const char* name;
    SDL_Rect opaque;
    SDL_Rect behind;
    std::vector<Part> parts;
};

std::ostream& operator<<(std::ostream& out, const VisiblePartsCase& row) {
    return out << row.name;
}

class VisibleParts : public testing::TestWithParam<VisiblePartsCase> {};

// The same 100 × 60 screen; a part is cut to the rectangle asked about and to the screen.
TEST_P(VisibleParts, HoldEveryPixelNotHiddenAndNoWholeHiddenBlock) {
    CoverageGrid grid;
    grid.reset(100, 60);
    grid.cover(GetParam().opaque);
    // The list starts with an unrelated part, so a call that cleared it or wrote over it would
    // fail.
    std::vector<SDL_Rect> parts{{1, 2, 3, 4}};
    grid.appendVisibleParts(GetParam().behind, parts);
    // SDL_Rect has no equality operator, so the parts are compared as tuples, in order.
    std::vector<Part> found;
    for (const SDL_Rect& part : parts)
        found.emplace_back(part.x, part.y, part.w, part.h);
    std::vector<Part> expected{{1, 2, 3, 4}};
    expected.insert(expected.end(), GetParam().parts.begin(), GetParam().parts.end());
    EXPECT_EQ(found, expected) << "appended after what was there";
}

// Around the middle: the cover spans 8 to 40 and the question 2 to 46 by 4 to 44, which leaves
// strips 4 high above and below and 6 wide at the sides. The side strips cross four rows of blocks
// yet come back as one part of height 32 each.
INSTANTIATE_TEST_SUITE_P(
        Cases, VisibleParts,
        testing::Values(
                VisiblePartsCase{"NothingCoveredIsOnePart", {0, 0, 0, 0}, {3, 5, 20, 10}, {{3, 5, 20, 10}}},
                VisiblePartsCase{"AroundACoveredMiddleRowsAlikeMerge",
                                 {8, 8, 32, 32},
                                 {2, 4, 44, 40},
                                 {{2, 4, 44, 4}, {2, 8, 6, 32}, {40, 8, 6, 32}, {2, 40, 44, 4}}},
                VisiblePartsCase{"WhollyCoveredHasNone", {0, 0, 48, 48}, {8, 8, 16, 16}, {}},
                VisiblePartsCase{"CutByTheScreenEdge", {0, 0, 0, 0}, {90, 50, 30, 30}, {{90, 50, 10, 10}}},
                VisiblePartsCase{"AnUnalignedCoverHidesOnlyItsWholeBlocks",
                                 {5, 0, 20, 16},
                                 {0, 0, 32, 8},
                                 {{0, 0, 8, 8}, {24, 0, 8, 8}}}),
        test::rowName);

}  // namespace
