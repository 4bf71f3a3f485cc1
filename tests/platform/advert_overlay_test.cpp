// The house advert drawn over a headless frame: it darkens the scene and shows its green play button,
// and the words the game gives it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/resources.h"
#include "tests/platform/HeadlessShotTest.h"

namespace {

using engine::Surface;

using engine::Pixel;

// Renders a white scene with and without the advert and judges the shots by the brightness of
// single pixels or of whole rows. The fixture sets the resources folder, starts the engine and
// fills the view with white, in that order; each test then loads an advert, runs it past its
// loading time, shows it and takes a shot. Places on the poster come from houseAdvertLayout for
// the engine's screen size, so they follow the layout and not fixed pixels.
Pixel pixelAt(const Surface& picture, engine::Vec2 pixel) {
    return engine::pixelAt(picture, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

int brightness(Pixel pixel) {
    return pixel.r + pixel.g + pixel.b;
}

// The packaged resources, over a scene that is one white picture filling the screen.
class AdvertOverlayTest : public engine::HeadlessShotTest {
protected:
    static constexpr int screenWidth = 270;
    static constexpr int screenHeight = 480;

    void SetUp() override {
        engine::TempFolderTest::SetUp();
        engine::setResourcesFolder(TS_RESOURCES_DIR);
        startEngine(screenWidth, screenHeight);
        // 480 pixels show 19.2 units: 25 pixels to the unit.
        engine::createObject("camera").add<engine::Camera>().orthographicSize = 9.6f;
        engine::Image& backdrop = engine::createObject("white").add<engine::Image>();
        backdrop.sprite = whiteSprite();
        // 270 / 25 by 480 / 25 is 10.8 × 19.2 units, just the view's size, so the corners are
        // white too.
        backdrop.size = {screenWidth / 25.0f, screenHeight / 25.0f};
    }

    void TearDown() override {
        // Empties the words so that the Japanese ones set by a test are not left for the next.
        engine::ads::setHouseAdvertWords({});
        HeadlessShotTest::TearDown();
    }

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i)
            engine_->frame(frame);
    }
};

TEST_F(AdvertOverlayTest, AShownAdvertDarkensTheWholeSceneAndShowsAGreenPlayButton) {
    const engine::Vec2 corner{2, 2};
    // Taken before the advert exists: a white corner reads 3 × 255 = 765, so the later shot must
    // fall below 382.
    int sceneCorner = brightness(pixelAt(shoot(), corner));

    std::unique_ptr<engine::ads::Interstitial> advert = engine::ads::createInterstitial("house-advert");
    advert->load();
    run(1.1f);
    advert->show();
    Surface shot = shoot();

    EXPECT_LT(brightness(pixelAt(shot, corner)), sceneCorner / 2) << "the backdrop covers the corners too";
    // Only the button's check needs the packaged picture; the darkening above is tested even
    // without it.
    if (!std::filesystem::exists(TS_RESOURCES_DIR "/UI/buttonGreen.png"))
        GTEST_SKIP() << "no packaged resources; run tools/assets/build " TS_RESOURCES_DIR;
    engine::ads::HouseAdvertLayout layout = engine::ads::houseAdvertLayout(engine_->screenSize());
    // Left of the label, on the button's face.
    Pixel button = pixelAt(shot, {layout.playCenter.x - layout.playSize.x * 0.35f, layout.playCenter.y});
    // A lead of 40 over both other channels rules out white and grey, whose channels are equal.
    EXPECT_GT(button.g, button.r + 40);
    EXPECT_GT(button.g, button.b + 40);
}

// Each row of the poster's text band counts its lit pixels: the same words draw the same rows.
std::vector<int> posterRows(const Surface& shot, const engine::ads::HouseAdvertLayout& layout) {
    std::vector<int> rows;
    // Stops at the middle of the play button, so both shots give lists of the same length as long
    // as they share a layout.
    for (int y = 0; y < static_cast<int>(layout.playCenter.y); ++y) {
        int lit = 0;
        for (int x = 0; x < shot->w; ++x)
            lit += brightness(pixelAt(shot, {static_cast<float>(x), static_cast<float>(y)})) > 700 ? 1 : 0;
        rows.push_back(lit);
    }
    return rows;
}

TEST_F(AdvertOverlayTest, ShowsTheWordsTheGameGaveItInTheirFont) {
    std::unique_ptr<engine::ads::Interstitial> advert = engine::ads::createInterstitial("house-advert");
    advert->load();
    run(1.1f);
    advert->show();
    const engine::ads::HouseAdvertLayout layout = engine::ads::houseAdvertLayout(engine_->screenSize());
    const std::vector<int> english = posterRows(shoot(), layout);
    // A second shot of unchanged words must match, or a difference after the change of words would
    // prove nothing.
    EXPECT_EQ(posterRows(shoot(), layout), english) << "the same words draw the same rows";

    // The words change while the advert is on the screen, with no new show, so the next frame has
    // to pick them up.
    engine::ads::setHouseAdvertWords({"世界を旅しよう！", "27か国の名所をそろえよう", "無料で遊べる · Tile Safariの旅行モード",
                                      "プレイ", "広告", TS_RESOURCES_DIR "/Fonts/NotoSansJP.ttf"});
    const std::vector<int> japanese = posterRows(shoot(), layout);

    EXPECT_NE(japanese, english);
    // Rows that merely differ could also mean that the text vanished, so more than 20 of them must
    // hold a lit pixel.
    EXPECT_GT(std::count_if(japanese.begin(), japanese.end(), [](int lit) { return lit > 0; }), 20)
            << "the Japanese letters show";
}

}  // namespace
