// With sized copies a picture's pixels are held only by the frame that makes copies from them: what
// the picture shows and hides stays known, the pixels are decoded again when asked for and go when
// the frame ends.
#include "platform/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

namespace {

using engine::sdl::TextureCache;

TEST(PicturePixels, AreHeldOnlyByTheFrameThatAsksForThem) {
    TextureCache pictures(nullptr, true);
    const std::string file = std::string(TS_RESOURCES_DIR) + "/Background/0.png";
    const TextureCache::Picture* picture = pictures.get(file);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);
    EXPECT_TRUE(picture->opaque);
    EXPECT_EQ(picture->pixels, nullptr) << "decoded to learn what it shows, then let go";

    SDL_Surface* pixels = pictures.pixelsOf(*picture);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 1080);
    EXPECT_EQ(pictures.pixelsOf(*picture), pixels) << "held for the rest of the frame";

    pictures.endFrame();
    EXPECT_EQ(picture->pixels, nullptr) << "gone with the frame";
    EXPECT_EQ(pictures.get(file), picture) << "and the picture still known";
}

}  // namespace
