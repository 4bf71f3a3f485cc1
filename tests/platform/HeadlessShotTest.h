// Fixture for tests that look at headless frames: an engine on a small headless screen, a plain
// white picture to draw with, and screenshots read back as RGBA bytes.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/resources.h"
#include "tests/platform/TempFolderTest.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Pixel {
    int r, g, b;
};

// The colour at (x, y) of an RGBA picture, as shoot() returns them.
inline Pixel pixelAt(const Surface& picture, int x, int y) {
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    const Uint8* rgba = row + x * 4;
    return {rgba[0], rgba[1], rgba[2]};
}

class HeadlessShotTest : public TempFolderTest {
protected:
    static constexpr float frame = 1.0f / 60;

    // Starts the engine on a headless screen; the resources folder must be set first (the backend
    // finds its default font there).
    void startEngine(int width, int height) {
        backend_ = std::make_unique<HeadlessBackend>(width, height);
        engine_ = std::make_unique<Engine>(backend_.get());
    }
    void TearDown() override {
        engine_.reset();
        backend_.reset();
        setResourcesFolder(previousResources);
        TempFolderTest::TearDown();
    }

    Sprite whiteSprite() {
        std::string file = path("white.png");
        Surface white(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        EXPECT_EQ(IMG_SavePNG(white.get(), file.c_str()), 0) << IMG_GetError();
        return std::make_shared<SpriteAsset>(SpriteAsset{"white", file});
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

    std::string previousResources = resourcesFolder();
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine
