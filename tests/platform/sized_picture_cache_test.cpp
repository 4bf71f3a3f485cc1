// Sized copies of pictures for software frames: the tint baked in, and the memory bound that drops
// the copies drawn longest ago but never one of the current frame.
#include "platform/sdl/SizedPictureCache.h"

#include <gtest/gtest.h>

#include "platform/sdl/LinearStretch.h"
#include "platform/sdl/SdlHandles.h"

namespace {

using engine::sdl::SdlPtr;
using engine::sdl::SizedPicture;
using engine::sdl::SizedPictureCache;
using engine::sdl::TextureCache;

// Holds a small picture of one opaque colour and a 32 × 32 frame to draw copies on. Both use
// ARGB8888, so a pixel can be read as one Uint32 and compared with a hex colour.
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
        // Repainting the frame first keeps an earlier draw from showing through in the pixel that
        // is read.
        SDL_FillRect(frame_.get(), nullptr, 0xFF000000);
        copy->draw(*frame_, {0, 0}, {0, 0, 32, 32}, {255, 255, 255, 255});
        return static_cast<const Uint32*>(frame_->pixels)[0];
    }

    SdlPtr<SDL_Surface> frame_{SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888)};
    TextureCache pictures_{nullptr, true};
    TextureCache::Picture picture_;
    // Covers the full 16 × 16 size the first two tests ask for, so their copies are kept whole.
    SDL_Rect whole_{0, 0, 16, 16};
};

TEST_F(SizedCopies, ATintIsBakedIn) {
    SizedPictureCache cache;
    const SizedPicture* half = cache.get(pictures_, picture_, 16, 16, {128, 255, 255, 255}, whole_);
    ASSERT_NE(half, nullptr);
    // Red 0xC0 is 192, and 192 × 128 / 255 is about 96, or 0x60; green and blue are multiplied by
    // 255 / 255 and stay.
    EXPECT_EQ(drawn(half), 0xFF608040u) << "red halved, the rest as painted";
    EXPECT_EQ(cache.get(pictures_, picture_, 16, 16, {128, 255, 255, 255}, whole_), half)
            << "the same size and tint: the same copy";
}

TEST_F(SizedCopies, TheBoundDropsTheOldestCopiesButNeverOneOfThisFrame) {
    // A separate cache measures one copy, so the bound below is exactly three copies without
    // assuming how a copy is stored.
    SizedPictureCache measure;
    const std::size_t copyBytes =
            measure.get(pictures_, picture_, 16, 16, {255, 255, 255, 255}, whole_)->bytes();
    SizedPictureCache cache(3 * copyBytes);
    // Each shade is a new tint and so a new copy, one per frame. From the fourth on, an older one
    // has to be dropped to stay within three.
    for (Uint8 shade = 0; shade < 5; ++shade) {
        cache.beginFrame();
        ASSERT_NE(cache.get(pictures_, picture_, 16, 16, {shade, 255, 255, 255}, whole_), nullptr);
        EXPECT_LE(cache.bytes(), 3 * copyBytes);
    }
    // Starting a new frame makes the earlier copies droppable. The shades 10 to 13 match none of
    // them, so exactly four copies remaining means that the older ones went and these stayed.
    cache.beginFrame();
    for (Uint8 shade = 10; shade < 14; ++shade)
        ASSERT_NE(cache.get(pictures_, picture_, 16, 16, {shade, 255, 255, 255}, whole_), nullptr);
    EXPECT_EQ(cache.bytes(), 4 * copyBytes) << "four copies of one frame all stay, past the bound";
}

// A copy larger than the view keeps only a part; that part holds the whole copy's pixels there,
// stretched or, at the picture's own size, copied.
TEST_F(SizedCopies, AKeptPartHoldsTheWholeCopysPixels) {
    // The comparison needs the stretched part to match SDL's own stretching bit for bit, so it is
    // skipped where that does not hold.
    if (!engine::sdl::stretchWindowMatchesSdl())
        GTEST_SKIP() << "SDL stretches without its vector code here";
    auto* painted = static_cast<Uint32*>(picture_.pixels->pixels);  // 8 × 8, rows 32 bytes apart
    // Red grows with x and green with y, so no two pixels are equal and a part taken one pixel off
    // would show.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            painted[y * 8 + x] = 0xFF000000u | static_cast<Uint32>(x * 32) << 16 | static_cast<Uint32>(y * 32) << 8;
    // 8 is the picture's own size, which is copied; 27 is stretched by a factor that is not whole.
    // The part ends at 7 in both directions and so fits within either.
    for (const int size : {8, 27}) {
        SCOPED_TRACE(size);
        SizedPictureCache cache;
        const SDL_Rect part{3, 2, 4, 5};
        const SizedPicture* whole = cache.get(pictures_, picture_, size, size, {255, 255, 255, 255},
                                              {0, 0, size, size});
        const SizedPicture* kept = cache.get(pictures_, picture_, size, size, {255, 255, 255, 255}, part);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->width(), part.w);
        EXPECT_EQ(kept->height(), part.h);
        SdlPtr<SDL_Surface> fromKept{SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888)};
        SDL_FillRect(frame_.get(), nullptr, 0);
        SDL_FillRect(fromKept.get(), nullptr, 0);
        // The whole copy is clipped to the part, while the kept part is placed at the part's
        // corner with the full frame open. Both frames start at zero, so they must agree
        // everywhere, including outside the part.
        whole->draw(*frame_, {0, 0}, part, {255, 255, 255, 255});
        kept->draw(*fromKept, {part.x, part.y}, {0, 0, 32, 32}, {255, 255, 255, 255});
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(static_cast<const Uint32*>(fromKept->pixels)[y * 32 + x],
                          static_cast<const Uint32*>(frame_->pixels)[y * 32 + x])
                        << "at " << x << ", " << y;
    }
}

}  // namespace
