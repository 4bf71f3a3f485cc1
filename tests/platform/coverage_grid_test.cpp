// The software frame's coverage grid: a picture is skipped only when every pixel of it is hidden.
#include "platform/sdl/CoverageGrid.h"

#include <gtest/gtest.h>

namespace {

using engine::sdl::CoverageGrid;

struct CoverageCase {
    const char* name;
    SDL_Rect opaque;
    SDL_Rect behind;
    bool hidden;
};

class Coverage : public testing::TestWithParam<CoverageCase> {};

// A 100 × 60 screen: blocks of 8 pixels, the last column and row cut by the screen's edge.
TEST_P(Coverage, HidesOnlyWhatLiesWhollyUnderWholeBlocks) {
    CoverageGrid grid;
    grid.reset(100, 60);
    grid.cover(GetParam().opaque);
    EXPECT_EQ(grid.hides(GetParam().behind), GetParam().hidden);
}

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
        [](const testing::TestParamInfo<CoverageCase>& info) { return info.param.name; });

}  // namespace
