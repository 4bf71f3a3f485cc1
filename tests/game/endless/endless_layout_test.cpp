// The Endless scene's layout on the screen shapes of phones and tablets: the two lines where the
// fitting puts them, the bar between the top of the view and the danger line, and the tiles rising
// from inside the view.
#include <algorithm>

#include "platform/drawing.h"
#include "tests/TableNames.h"
#include "tests/game/endless/EndlessScene.h"

namespace {

struct Screen {
    int width;
    int height;
    float halfHeight;  // of the fitted view
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << screen.width << "x" << screen.height;
}

class EndlessLayout : public test::EndlessScene, public testing::WithParamInterface<Screen> {
protected:
    engine::Vec2 screenPixels() const override {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }
};

// The lowest edge of the pictures and labels of an object and everything below it.
float bottomOf(const engine::Object& object) {
    float bottom = object.position().y;
    if (const auto* image = object.get<engine::Image>(); image && image->sprite)
        bottom = std::min(bottom, object.position().y - image->size.y / 2);
    if (const auto* text = object.get<engine::Text>(); text && !text->text.empty())
        bottom = std::min(bottom, object.position().y - text->size / 2);
    for (const engine::Object* child : object.children())
        bottom = std::min(bottom, bottomOf(*child));
    return bottom;
}

TEST_P(EndlessLayout, TheBarStandsAboveTheDangerLineAndTheTilesRiseFromInsideTheView) {
    enterEndless();
    const float half = engine::Camera::main()->orthographicSize;
    EXPECT_FLOAT_EQ(half, GetParam().halfHeight);
    EXPECT_FLOAT_EQ(endY(), half - 2);
    EXPECT_FLOAT_EQ(startY(), half - 16);
    const float bandTop = endY() + named("endPosition")->get<engine::SpriteRenderer>()->size.y / 2;
    EXPECT_GT(bottomOf(*named("panelTop")), bandTop) << "the score bar keeps clear of the danger line";
    const engine::Object& pause = *named("clickButtonPause");
    EXPECT_LT(pause.position().y + pause.get<engine::Image>()->size.y / 2, half) << "inside the view";
    for (const test::EndlessTile& tile : tiles()) {
        EXPECT_GT(tile.position.y - 0.49f, -half) << tile.name << " shows whole";
        EXPECT_LT(std::abs(tile.position.x) + 0.45f, 4.5f) << tile.name << " inside the nine-unit width";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EndlessLayout,
                         testing::Values(Screen{1080, 1920, 8.5f}, Screen{1080, 2340, 9.75f},
                                         Screen{1536, 2048, 8.5f}),
                         test::rowName);

}  // namespace
