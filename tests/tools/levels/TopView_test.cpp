// The likeness of a board seen from above to its picture: full for the picture itself, none for a frame
// filled solid, and low for an 8 × 8 layer that fills the picture's holes, however little area they have.
#include <gtest/gtest.h>

#include <string>

#include "tools/levels/ShapeBook.h"
#include "tools/levels/TopView.h"

namespace {

using namespace game::levels;

const LayerMask& pictureOf(const std::string& name) {
    for (const Shape& shape : ShapeBook::shapes())
        if (shape.name == name)
            return shape.picture;
    ADD_FAILURE() << name << ": not in the book";
    return ShapeBook::shapes().front().picture;
}

LayerMask full(std::int32_t side) {
    LayerMask mask(side);
    for (std::int32_t x = 0; x < side; ++x)
        for (std::int32_t y = 0; y < side; ++y)
            mask.set(x, y, true);
    return mask;
}

TEST(TopView, ScoresBoardsByHowTheyShowTheirPicture) {
    const LayerMask& pig = pictureOf("pig");
    const LayerMask& frame = pictureOf("frame");
    struct Case {
        const char* board;
        const LayerMask& picture;
        std::vector<LayerMask> layers;
        double low;
        double high;
    };
    const double outlineShare = static_cast<double>(pig.outline().count()) / pig.count();
    const std::vector<Case> cases{
            {"the picture itself", pig, {pig}, 1, 1},
            {"under the 8 x 8 cells lying wholly on it", pig, {pig, pig.within()}, 1, 1},
            {"its outline alone", pig, {pig.outline()}, outlineShare, outlineShare},
            {"under an 8 x 8 layer filling its eyes and nostrils", pig, {pig, pig.touching()}, 0, 0.5},
            {"a frame filled solid", frame, {full(9)}, 0, 0},
            {"a frame under the half-cell overhang of its own 8 x 8 layer",
             frame,
             {frame, frame.touching()},
             0.5,
             0.9},
    };
    for (const Case& c : cases) {
        const double likeness = TopView::likeness(c.picture, c.layers);
        EXPECT_GE(likeness, c.low - 1e-9) << c.board;
        EXPECT_LE(likeness, c.high + 1e-9) << c.board;
    }
}

}  // namespace
