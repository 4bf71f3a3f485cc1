// The board scene's layout on the screen shapes of phones and tablets: the bars inside the view at
// its edges, and top bar, board, tray and boosters one above the other without overlapping; the row
// of round buttons under the tray, redo shown, and the lose card's buttons, on every shape of view
// the scene is laid out for and a letterboxed one, and after the window changes to the next shape.
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "tests/TableNames.h"
#include "tests/game/ViewShapes.h"
#include "tests/game/board/scenes/ClassicScene.h"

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

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool inside(const Box& inner, const Box& outer) {
    constexpr float slack = 1e-4f;
    return inner.left >= outer.left - slack && inner.right <= outer.right + slack &&
           inner.bottom >= outer.bottom - slack && inner.top <= outer.top + slack;
}

// Every cell of every layer holds a tile: the board at its largest.
Layers fullBoard() {
    Layers full;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k)
        full.push_back(test::firstCells(game::layerSide(k) * game::layerSide(k)));
    return full;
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
    writeClassic(1, fullBoard());
    play(game::TypeGame::Classic, 1);
    const engine::Vec2 half = engine::Camera::main()->halfExtents();
    const Box top = boxOf(*named("panelTop"));
    const Box board = boxOf(*named("panelParentMatrix"));
    const Box tray = boxOf(*named("panelQueue"));
    const Box bottom = boxOf(*named("panelBottom"));

    EXPECT_LE(top.top, half.y);
    EXPECT_GT(top.bottom, board.top);
    EXPECT_GT(board.bottom, tray.top);
    EXPECT_GT(tray.bottom, bottom.top);
    EXPECT_GE(bottom.bottom, -half.y);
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

using test::ViewShape;
using test::viewShapes;

struct ShapeChange {
    ViewShape opened;
    ViewShape resized;
};

std::ostream& operator<<(std::ostream& out, const ShapeChange& row) {
    return out << row.opened.name << " to " << row.resized.name;
}

// Every shape opened, then changed to the next one, so every shape is also one a window changes to.
std::vector<ShapeChange> shapeChanges() {
    std::vector<ShapeChange> rows;
    for (std::size_t i = 0; i < viewShapes.size(); ++i)
        rows.push_back({viewShapes[i], viewShapes[(i + 1) % viewShapes.size()]});
    return rows;
}

class ClassicButtonRows : public test::ClassicScene, public testing::WithParamInterface<ShapeChange> {
protected:
    engine::Vec2 screenPixels() const override {
        return test::pixelsOf(GetParam().opened);
    }

    void resize() {
        backend().setScreenSize(GetParam().resized.width, GetParam().resized.height);
        runFrames(1);
    }

    // Each of them shown, inside `frame`, clear of `clear` and of one another.
    static void expectInsideAndApart(const std::vector<std::string>& buttons, const Box& frame,
                                     const Box& clear, const std::string& when) {
        std::vector<Box> boxes;
        for (const std::string& name : buttons) {
            const engine::Object* button = engine::findByName(name);
            ASSERT_NE(button, nullptr) << name << " is not shown, " << when;
            boxes.push_back(boxOf(*button));
            EXPECT_TRUE(inside(boxes.back(), frame)) << name << " leaves its frame, " << when;
            EXPECT_FALSE(overlap(boxes.back(), clear)) << name << " overlaps, " << when;
        }
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(overlap(boxes[a], boxes[b]))
                        << buttons[a] << " overlaps " << buttons[b] << ", " << when;
    }

    static Box view() {
        const engine::Camera& camera = *engine::Camera::main();
        const engine::Vec3 centre = camera.object().position();
        const engine::Vec2 half = camera.halfExtents();
        return {centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y};
    }

    void expectTheRowFits(const std::string& when) {
        expectInsideAndApart({"ButtonUndo", "ButtonRedo", "ButtonMatch3Script", "ButtonRefreshScript"},
                             view(), boxOf(*named("panelQueue")), when);
    }

    // The card's own picture is its frame; its lines stand above the buttons.
    void expectTheLoseCardFits(const std::string& when) {
        const engine::Object& card = *named("panelLoseMovement");
        const auto& face = *card.get<engine::Image>();
        const engine::Vec3 at = card.position();
        const Box frame{at.x - face.size.x / 2, at.x + face.size.x / 2, at.y - face.size.y / 2,
                        at.y + face.size.y / 2};
        EXPECT_TRUE(inside(frame, view())) << "the card leaves the view, " << when;
        const engine::Vec3 note = named("textFailed")->position();
        expectInsideAndApart({"clickButtonUndoLoss", "OpenHome", "clickButtonSameDeal", "OpenGameWithMode"},
                             frame, Box{note.x, note.x, note.y, note.y}, when);
    }
};

TEST_P(ClassicButtonRows, TheRowUnderTheTrayAndTheLoseCardsButtonsStayInsideAndApartOnEveryShape) {
    writeClassic(1, fullBoard());
    play(game::TypeGame::Classic, 1);
    tap(boardTiles().front().name);
    runFor(0.3f);
    tap("ButtonUndo");
    runFor(0.5f);
    expectTheRowFits(std::string("opened at ") + GetParam().opened.name);
    resize();
    expectTheRowFits(std::string("changed to ") + GetParam().resized.name);

    fillTheTray();
    runFor(1.3f);
    expectTheLoseCardFits(std::string("lost at ") + GetParam().resized.name);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClassicButtonRows, testing::ValuesIn(shapeChanges()), test::rowName);

}  // namespace
