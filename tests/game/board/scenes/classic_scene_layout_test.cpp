// The board scene's layout on the screen shapes of phones and tablets: the bars inside the view at
// its edges, and top bar, board, tray and boosters one above the other without overlapping.
#include <algorithm>
#include <limits>

#include "platform/drawing.h"
#include "tests/game/board/scenes/ClassicScene.h"
#include "tests/TableNames.h"

namespace {

using test::Layers;

// The world rectangle covered by the pictures of an object and everything below it.
struct Box {
    // The edges start inside out, so the first picture replaces all four. lowest() is needed for
    // the upper edges because min() is the smallest positive float. A tree without pictures stays
    // inside out.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();

    // Objects without a sprite add no area themselves, but their children are still visited, so a
    // plain container gets the extent of its contents.
    void add(const engine::Object& object) {
        if (const auto* image = object.get<engine::Image>(); image && image->sprite) {
            const engine::Vec3 at = object.position();
            // The scale includes that of all parents, which turns the picture's own size into
            // world units: a width of 100 at scale 2 reaches 100 to each side of the centre.
            const engine::Vec3 scale = object.lossyScale();
            const float halfWidth = image->size.x * scale.x / 2;
            const float halfHeight = image->size.y * scale.y / 2;
            left = std::min(left, at.x - halfWidth);
            right = std::max(right, at.x + halfWidth);
            bottom = std::min(bottom, at.y - halfHeight);
            top = std::max(top, at.y + halfHeight);
        }
        for (const engine::Object* child : object.children())
            add(*child);
    }
};

Box boxOf(const engine::Object& object) {
    Box box;
    box.add(object);
    return box;
}

struct Screen {
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << screen.width << "x" << screen.height;
}

// Each row runs the scene at its own screen size by overriding the pixel size that the base
// fixture supplies.
class ClassicLayout : public test::ClassicScene, public testing::WithParamInterface<Screen> {
protected:
    engine::Vec2 screenPixels() const override {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }
};

TEST_P(ClassicLayout, BarsBoardTrayAndBoostersStackInsideTheViewWithoutOverlapping) {
    // Every cell of all six layers is filled, so the board is measured at its largest extent.
    Layers full;
    for (std::int32_t k = 0; k < 6; ++k)
        full.push_back(test::firstCells(game::layerSide(k) * game::layerSide(k)));
    writeClassic(1, full);
    play(game::TypeGame::Classic, 1);
    // The view reaches from minus half to plus half on both axes, and the boxes are compared with
    // those limits.
    const engine::Vec2 half = engine::Camera::main()->halfExtents();
    const Box top = boxOf(*named("panelTop"));
    const Box board = boxOf(*named("panelParentMatrix"));
    const Box tray = boxOf(*named("panelQueue"));
    const Box bottom = boxOf(*named("panelBottom"));

    EXPECT_LE(top.top, half.y);
    // Neighbouring panels need a real gap, so these comparisons are strict, whereas touching the
    // edge of the view is allowed.
    EXPECT_GT(top.bottom, board.top);
    EXPECT_GT(board.bottom, tray.top);
    EXPECT_GT(tray.bottom, bottom.top);
    EXPECT_GE(bottom.bottom, -half.y);
    // The width is checked for all four, since a narrow screen can cut off the sides while the
    // vertical order is still right.
    for (const Box& box : {top, board, tray, bottom}) {
        EXPECT_GE(box.left, -half.x);
        EXPECT_LE(box.right, half.x);
    }
}

// 1080x1920 and 720x1280 share the ratio 9:16 at different sizes, 1080x2340 is a much taller
// phone, and 1536x2048 is the wide 3:4 of a tablet, where height is scarce.
INSTANTIATE_TEST_SUITE_P(Screens, ClassicLayout,
                         testing::Values(Screen{1080, 1920}, Screen{1080, 2340}, Screen{1536, 2048},
                                         Screen{720, 1280}),
                         test::rowName);

}  // namespace
