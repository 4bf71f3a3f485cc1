// Where notices stand, through the real scenes at every screen shape the scenes are laid out for:
// the back key's notice, pressed on each scene (and on the pause panels that stop time), stands on
// the scene's notice place, and the band it can take (two lines of the toast's letters across most of
// the screen) is clear of every button and booster shown.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/scenes.h"
#include "platform/toast.h"
#include "tests/TableNames.h"
#include "tests/game/GameSceneTest.h"
#include "tests/game/ViewShapes.h"

namespace {

// The most the toast takes: 80 % of the screen's width, and two lines of letters of a fortieth of
// its height with the pill's margins (the ToastOverlay's proportions).
constexpr float bandWidthShare = 0.8f;
constexpr float bandHeightShare = 4.0f / 40;

struct PixelBox {
    engine::Vec2 low;
    engine::Vec2 high;
};

bool overlaps(const PixelBox& a, const PixelBox& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

// A button's picture on screen.
PixelBox onScreen(const engine::Object& button) {
    const engine::Image& face = *button.get<engine::Image>();
    const engine::Vec3 at = button.position();
    const engine::Vec3 scale = button.lossyScale();
    const engine::Vec2 a =
            engine::worldToScreen({at.x - face.size.x * scale.x / 2, at.y + face.size.y * scale.y / 2, 0});
    const engine::Vec2 b =
            engine::worldToScreen({at.x + face.size.x * scale.x / 2, at.y - face.size.y * scale.y / 2, 0});
    return {a, b};
}

void buttonsBelow(engine::Object& object, std::vector<engine::Object*>& found) {
    if (!object.activeInHierarchy())
        return;
    if (object.get<engine::Button>() && object.get<engine::Image>())
        found.push_back(&object);
    for (engine::Object* child : object.children())
        buttonsBelow(*child, found);
}

struct NoticeCase {
    const char* scene;
    const char* reachIt;  // scenario steps from the home screen
    test::ViewShape shape;
};

std::ostream& operator<<(std::ostream& out, const NoticeCase& row) {
    return out << row.scene << " " << row.shape.name;
}

class NoticePlaces : public test::GameSceneTest, public testing::WithParamInterface<NoticeCase> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        startGame(TS_RESOURCES_DIR, 5);
    }
    engine::Vec2 screenPixels() const override {
        return {static_cast<float>(GetParam().shape.width), static_cast<float>(GetParam().shape.height)};
    }
};

TEST_P(NoticePlaces, TheBackKeysNoticeStandsClearOfEveryButton) {
    steps(GetParam().reachIt);
    steps("key back\nframes 1\n");
    ASSERT_TRUE(engine::toast::current()) << "the notice shows";
    const auto centre = engine::toast::placePixel();
    ASSERT_TRUE(centre) << "the scene has a notice place";
    const engine::Vec2 screen = engine::screenSize();
    const engine::Vec2 half{screen.x * bandWidthShare / 2, screen.y * bandHeightShare / 2};
    const PixelBox band{{centre->x - half.x, centre->y - half.y}, {centre->x + half.x, centre->y + half.y}};
    const engine::PixelRect view = engine::viewport().rect;
    EXPECT_GE(band.low.y, view.origin.y) << "the notice stands inside the view";
    EXPECT_LE(band.high.y, view.origin.y + view.size.y) << "the notice stands inside the view";

    std::vector<engine::Object*> buttons;
    for (engine::Object* root : engine::Engine::current().roots())
        buttonsBelow(*root, buttons);
    ASSERT_FALSE(buttons.empty());
    for (const engine::Object* button : buttons)
        EXPECT_FALSE(overlaps(band, onScreen(*button))) << button->name() << " lies under the notice";
}

std::vector<NoticeCase> noticeCases() {
    const std::vector<std::pair<const char*, const char*>> scenes{
            {"Home", ""},
            {"GameClassic", "tap OpenGameClassic\nwait 1\n"},
            {"GameClassic paused", "tap OpenGameClassic\nwait 1\ntap clickButtonPause\n"},
            {"Endless", "tap OpenEndless\nwait 1\n"},
            {"Endless paused", "tap OpenEndless\nwait 1\ntap clickButtonPause\n"},
            {"Zumbla", "tap OpenZumbla\nwait 4\n"},
            {"Zumbla paused", "tap OpenZumbla\nwait 4\ntap clickButtonPause\n"},
    };
    std::vector<NoticeCase> rows;
    for (const auto& [scene, steps] : scenes)
        for (const test::ViewShape& shape : test::viewShapes)
            rows.push_back({scene, steps, shape});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(ScenesAndShapes, NoticePlaces, testing::ValuesIn(noticeCases()), test::rowName);

}  // namespace
