// Sized copies of pictures for software frames: the tint baked in, opaque copies unblended, and the
// memory bound that drops the copies drawn longest ago but never one of the current frame.
#include "platform/sdl/SizedPictureCache.h"

#include <gtest/gtest.h>

#include "platform/sdl/SdlHandles.h"

namespace {

using engine::sdl::SdlPtr;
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
    // The top-left pixel of a copy drawn unscaled at the frame's corner.
    Uint32 drawn(SDL_Texture* copy) {
        SDL_RenderClear(renderer_.get());
        SDL_Rect at{0, 0, 16, 16};
        SDL_RenderCopy(renderer_.get(), copy, nullptr, &at);
        SDL_RenderFlush(renderer_.get());
        return static_cast<const Uint32*>(frame_->pixels)[0];
    }

    SdlPtr<SDL_Surface> frame_{SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888)};
    SdlPtr<SDL_Renderer> renderer_{SDL_CreateSoftwareRenderer(frame_.get())};
    TextureCache::Picture picture_;
};

TEST_F(SizedCopies, ATintIsBakedInAndAnOpaqueCopyIsNotBlended) {
    SizedPictureCache cache(renderer_.get());
    SDL_Texture* half = cache.get(picture_, 16, 16, {128, 255, 255, 255});
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(drawn(half), 0xFF608040u) << "red halved, the rest as painted";
    SDL_BlendMode mode{};
    SDL_GetTextureBlendMode(half, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    EXPECT_EQ(cache.get(picture_, 16, 16, {128, 255, 255, 255}), half)
            << "the same size and tint: the same copy";
}

TEST_F(SizedCopies, TheBoundDropsTheOldestCopiesButNeverOneOfThisFrame) {
    const std::size_t copyBytes = 16 * 16 * 4;
    SizedPictureCache cache(renderer_.get(), 3 * copyBytes);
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
