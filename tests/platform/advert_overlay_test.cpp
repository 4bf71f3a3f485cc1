// The house advert drawn over a headless frame: it darkens the scene and shows its green play button.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/resources.h"
#include "tests/platform/TempFolderTest.h"

namespace {

constexpr int screenWidth = 270;
constexpr int screenHeight = 480;
constexpr float frame = 1.0f / 60;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Pixel {
    int r, g, b;
};

Pixel pixelAt(const Surface& picture, engine::Vec2 pixel) {
    const auto* row = static_cast<const Uint8*>(picture->pixels) + static_cast<int>(pixel.y) * picture->pitch;
    const Uint8* rgba = row + static_cast<int>(pixel.x) * 4;
    return {rgba[0], rgba[1], rgba[2]};
}

int brightness(Pixel pixel) {
    return pixel.r + pixel.g + pixel.b;
}

// The packaged resources, over a scene that is one white picture filling the screen.
class AdvertOverlayTest : public engine::TempFolderTest {
protected:
    void SetUp() override {
        engine::TempFolderTest::SetUp();
        engine::setResourcesFolder(TS_RESOURCES_DIR);
        backend_ = std::make_unique<engine::HeadlessBackend>(screenWidth, screenHeight);
        engine_ = std::make_unique<engine::Engine>(backend_.get());
        // 480 pixels show 19.2 units: 25 pixels to the unit.
        engine::createObject("camera").add<engine::Camera>().orthographicSize = 9.6f;
        engine::Image& backdrop = engine::createObject("white").add<engine::Image>();
        backdrop.sprite = whiteSprite();
        backdrop.size = {screenWidth / 25.0f, screenHeight / 25.0f};
    }
    void TearDown() override {
        engine_.reset();
        backend_.reset();
        engine::setResourcesFolder(previousResources);
        engine::TempFolderTest::TearDown();
    }

    engine::Sprite whiteSprite() {
        std::string file = path("white.png");
        Surface white(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        EXPECT_EQ(IMG_SavePNG(white.get(), file.c_str()), 0) << IMG_GetError();
        return std::make_shared<engine::SpriteAsset>(engine::SpriteAsset{"white", file});
    }

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i)
            engine_->frame(frame);
    }

    // Runs a frame, saves the screenshot and reads it back as RGBA bytes.
    Surface shoot() {
        engine_->frame(frame);
        std::string file = path("shot.png");
        EXPECT_TRUE(backend_->saveScreenshot(file));
        Surface saved(IMG_Load(file.c_str()));
        EXPECT_NE(saved, nullptr) << IMG_GetError();
        return Surface(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    std::string previousResources = engine::resourcesFolder();
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AdvertOverlayTest, AShownAdvertDarkensTheWholeSceneAndShowsAGreenPlayButton) {
    const engine::Vec2 corner{2, 2};
    int sceneCorner = brightness(pixelAt(shoot(), corner));

    std::unique_ptr<engine::ads::Interstitial> advert = engine::ads::createInterstitial("house-advert");
    advert->load();
    run(1.1f);
    advert->show();
    Surface shot = shoot();

    EXPECT_LT(brightness(pixelAt(shot, corner)), sceneCorner / 2) << "the backdrop covers the corners too";
    if (!std::filesystem::exists(TS_RESOURCES_DIR "/UI/buttonGreen.png"))
        GTEST_SKIP() << "no packaged resources; run tools/assets/build " TS_RESOURCES_DIR;
    engine::ads::HouseAdvertLayout layout = engine::ads::houseAdvertLayout(engine_->screenSize());
    // Left of the label, on the button's face.
    Pixel button = pixelAt(shot, {layout.playCenter.x - layout.playSize.x * 0.35f, layout.playCenter.y});
    EXPECT_GT(button.g, button.r + 40);
    EXPECT_GT(button.g, button.b + 40);
}

}  // namespace
