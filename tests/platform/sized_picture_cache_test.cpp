// Sized copies of pictures for software frames: the tint baked in, and the memory bound that drops
// the copies drawn longest ago but never one of the current frame.
#include "platform/sdl/SizedPictureCache.h"

#include <gtest/gtest.h>

#include "platform/sdl/SdlHandles.h"

namespace {

using engine::sdl::SdlPtr;
using engine::sdl::SizedPicture;
using engine::sdl::SizedPictureCache;
using engine::sdl::TextureCache;

class SizedCopies : public testing::Test {
protected:
    SizedCopies() {
        picture_.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(picture_.pixels.get(), nullptr, 0xFFC08040);
        picture_.width = picture_.height = 8;
        picture_.opaque = true;
    }
    // The top-left pixel of a copy drawn unscaled at the corner of a black frame.
    Uint32 drawn(const SizedPicture* copy) {
        SDL_FillRect(frame_.get(), nullptr, 0xFF000000);
        copy->draw(*frame_, {0, 0}, {0, 0, 32, 32}, {255, 255, 255, 255});
        return static_cast<const Uint32*>(frame_->pixels)[0];
    }

    SdlPtr<SDL_Surface> frame_{SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888)};
    TextureCache::Picture picture_;
};

TEST_F(SizedCopies, ATintIsBakedIn) {
    SizedPictureCache cache;
    const SizedPicture* half = cache.get(picture_, 16, 16, {128, 255, 255, 255});
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(drawn(half), 0xFF608040u) << "red halved, the rest as painted";
    EXPECT_EQ(cache.get(picture_, 16, 16, {128, 255, 255, 255}), half)
            << "the same size and tint: the same copy";
}

TEST_F(SizedCopies, TheBoundDropsTheOldestCopiesButNeverOneOfThisFrame) {
    SizedPictureCache measure;
    const std::size_t copyBytes = measure.get(picture_, 16, 16, {255, 255, 255, 255})->bytes();
    SizedPictureCache cache(3 * copyBytes);
    for (Uint8 shade = 0; shade < 5; ++shade) {
        cache.beginFrame();
        ASSERT_NE(cache.get(picture_, 16, 16, {shade, 255, 255, 255}), nullptr);
        EXPECT_LE(cache.bytes(), 3 * copyBytes);
    }
    cache.beginFrame();
    for (Uint8 shade = 10; shade < 14; ++shade)
        ASSERT_NE(cache.get(picture_, 16, 16, {shade, 255, 255, 255}), nullptr);
    EXPECT_EQ(cache.bytes(), 4 * copyBytes) << "four copies of one frame all stay, past the bound";
}

}  // namespace
