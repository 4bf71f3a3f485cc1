// The focus ring as a headless frame shows it: a white band between two dark rims around the focused
// target, at the same distance on every side of it, seen on a white scene and on a black one, and
// drawn over the house advert too.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ads.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/focus.h"
#include "platform/input.h"
#include "tests/TableNames.h"
#include "tests/platform/HeadlessShotTest.h"

namespace {

using engine::Pixel;
using engine::Surface;

int lightness(Pixel pixel) {
    return pixel.r + pixel.g + pixel.b;
}

// On the reference screen the ring's band starts 12 pixels out from the target's edge and is 12
// wide, its rims 4 wide on each side (the breath is still nothing in the first frames).
constexpr float inRim = 10;
constexpr float inBand = 18;
constexpr float outRim = 26;
constexpr int white = 3 * 255;

struct SceneColour {
    const char* name;
    float grey;
};

std::ostream& operator<<(std::ostream& out, const SceneColour& c) {
    return out << c.name;
}

// 1080 × 1920 pixels showing 18 × 32 units: 60 pixels a unit; a button of 2 × 2 units in the middle.
class FocusRingLook : public engine::HeadlessShotTest, public testing::WithParamInterface<SceneColour> {
protected:
    void SetUp() override {
        engine::TempFolderTest::SetUp();
        engine::setResourcesFolder(TS_RESOURCES_DIR);
        startEngine(1080, 1920);
        engine::createObject("camera").add<engine::Camera>().orthographicSize = 16;
        engine::Image& scene = engine::createObject("scene").add<engine::Image>();
        scene.sprite = whiteSprite();
        scene.size = {18, 32};
        scene.raycastTarget = false;
        scene.color = {GetParam().grey, GetParam().grey, GetParam().grey, 1};
        engine::Object& button = engine::createObject("button");
        engine::Image& face = button.add<engine::Image>();
        face.sprite = whiteSprite();
        face.size = {2, 2};
        face.color = {0.2f, 0.6f, 0.3f, 1};
        button.add<engine::Button>();
        engine::input::keyDown(engine::input::Key::Press);
        engine_->frame(frame);
    }
    // The lightness `out` pixels beyond the edge of a target of `half` pixels' half-size, on each of
    // its four sides.
    static std::array<int, 4> around(const Surface& shot, engine::Vec2 middle, float half, float out) {
        const float reach = half + out;
        return {lightness(engine::pixelAt(shot, static_cast<int>(middle.x + reach),
                                          static_cast<int>(middle.y))),
                lightness(engine::pixelAt(shot, static_cast<int>(middle.x - reach),
                                          static_cast<int>(middle.y))),
                lightness(engine::pixelAt(shot, static_cast<int>(middle.x),
                                          static_cast<int>(middle.y + reach))),
                lightness(engine::pixelAt(shot, static_cast<int>(middle.x),
                                          static_cast<int>(middle.y - reach)))};
    }
};

TEST_P(FocusRingLook, AWhiteBandBetweenDarkRimsStandsAroundTheTargetOnEverySide) {
    ASSERT_TRUE(engine::focus::ring());
    const Surface shot = shoot();
    for (int side : around(shot, {540, 960}, 60, inBand))
        EXPECT_GE(side, white - 15);
    for (float rim : {inRim, outRim})
        for (int side : around(shot, {540, 960}, 60, rim))
            EXPECT_LT(side, 200) << rim << " pixels out";
}

TEST_P(FocusRingLook, TheRingStandsOverTheHouseAdvertsCloseButton) {
    std::unique_ptr<engine::ads::Interstitial> advert = engine::ads::createInterstitial("house-advert");
    advert->load();
    for (int i = 0; i < 70; ++i)
        engine_->frame(frame);
    advert->show();
    for (int i = 0; i < 125; ++i)
        engine_->frame(frame);
    ASSERT_EQ(engine::focus::focusedName(), "AdvertClose");
    const engine::ads::HouseAdvertLayout layout = engine::ads::houseAdvertLayout(engine_->screenSize());
    const Surface shot = shoot();
    const float breath = 6;  // the ring has been breathing for two seconds: out by up to this
    const Pixel band =
            engine::pixelAt(shot, static_cast<int>(layout.closeCenter.x - layout.closeRadius - inBand),
                            static_cast<int>(layout.closeCenter.y));
    const Pixel bandFurther = engine::pixelAt(
            shot, static_cast<int>(layout.closeCenter.x - layout.closeRadius - inBand - breath),
            static_cast<int>(layout.closeCenter.y));
    EXPECT_GE(std::max(lightness(band), lightness(bandFurther)), white - 15);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FocusRingLook,
                         testing::Values(SceneColour{"White", 1}, SceneColour{"Black", 0}), test::rowName);

}  // namespace
