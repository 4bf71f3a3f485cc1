// A window of a linear stretch holds the very pixels SDL's stretch of the whole picture has there, for
// enlarging, shrinking and uneven stretches, windows at the edges (where SDL takes the edge pixel
// whole) and inside, and pictures with see-through and soft pixels.
#include "platform/sdl/LinearStretch.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/SdlHandles.h"
#include "tests/TableNames.h"

namespace {

using engine::sdl::SdlPtr;

// Reaches the same pixels in two ways: SDL_SoftStretchLinear stretches a whole generated picture,
// and stretchWindow computes just a rectangle of that result. Pixel x, y of the rectangle must
// equal the pixel of the whole at the window's corner plus x, y, with no tolerance. The test is
// skipped where stretchWindowMatchesSdl reports that such equality cannot be expected.
struct StretchCase {
    const char* name;
    int sourceWidth, sourceHeight;
    int width, height;  // the whole stretch
    SDL_Rect window;
};

std::ostream& operator<<(std::ostream& out, const StretchCase& c) {
    return out << c.name;
}

// SDL's linear stretch needs source and target in the same 32-bit format, so all the surfaces are
// made here.
SdlPtr<SDL_Surface> argbSurface(int width, int height) {
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// pitch counts bytes and may exceed four times the width, so the row is found on a byte pointer
// before the cast to whole pixels.
Uint32 stretchedPixel(const SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch)[x];
}

// Every channel varies, alpha from see-through to opaque, so a wrong weight on any shows.
SdlPtr<SDL_Surface> noisyPicture(int width, int height) {
    SdlPtr<SDL_Surface> picture = argbSurface(width, height);
    // A fixed seed gives the same picture on every run, so a failure can be repeated.
    Uint32 seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps by definition. The low bits of such a generator repeat
            // after a few steps, so the shifted copy below mixes higher bits into them; otherwise
            // blue, the lowest byte, would hardly vary.
            seed = seed * 1103515245u + 12345u;
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch)[x] =
                    seed ^ (seed >> 13);
        }
    return picture;
}

class StretchWindow : public testing::TestWithParam<StretchCase> {};

TEST_P(StretchWindow, HoldsThePixelsOfTheWholeStretch) {
    if (!engine::sdl::stretchWindowMatchesSdl())
        GTEST_SKIP() << "SDL stretches without its vector code here";
    const StretchCase& c = GetParam();
    SdlPtr<SDL_Surface> source = noisyPicture(c.sourceWidth, c.sourceHeight);
    SdlPtr<SDL_Surface> whole = argbSurface(c.width, c.height);
    ASSERT_EQ(SDL_SoftStretchLinear(source.get(), nullptr, whole.get(), nullptr), 0) << SDL_GetError();
    SdlPtr<SDL_Surface> window = argbSurface(c.window.w, c.window.h);
    // Takes the size of the whole stretch and the window's corner; the window's own size comes
    // from the target surface.
    engine::sdl::stretchWindow(*source, c.width, c.height, {c.window.x, c.window.y}, *window);
    // Counts every differing pixel but prints the first three: the increment stands after && and
    // runs only on a mismatch.
    int differing = 0;
    for (int y = 0; y < c.window.h; ++y)
        for (int x = 0; x < c.window.w; ++x)
            if (stretchedPixel(*window, x, y) != stretchedPixel(*whole, c.window.x + x, c.window.y + y) && ++differing <= 3)
                ADD_FAILURE() << "at " << c.window.x + x << ", " << c.window.y + y << ": " << std::hex
                              << stretchedPixel(*window, x, y) << " instead of "
                              << stretchedPixel(*whole, c.window.x + x, c.window.y + y);
    EXPECT_EQ(differing, 0);
}

// Windows must lie inside the whole stretch, since the comparison reads it at their offset. The
// bottom right case ends exactly on the edge: 100 + 56 = 156 and 200 + 78 = 278.
INSTANTIATE_TEST_SUITE_P(
        Cases, StretchWindow,
        testing::Values(StretchCase{"EnlargedMiddle", 108, 192, 156, 278, {24, 43, 108, 192}},
                        StretchCase{"EnlargedTopLeftCorner", 108, 192, 156, 278, {0, 0, 50, 60}},
                        StretchCase{"EnlargedBottomRightCorner", 108, 192, 156, 278, {100, 200, 56, 78}},
                        StretchCase{"EnlargedManyTimes", 5, 7, 83, 101, {3, 5, 70, 90}},
                        StretchCase{"Shrunk", 200, 150, 61, 47, {7, 3, 50, 40}},
                        StretchCase{"WiderButShorter", 64, 64, 150, 40, {10, 0, 130, 40}},
                        StretchCase{"TheWholeStretch", 30, 20, 77, 51, {0, 0, 77, 51}},
                        StretchCase{"OneRowAndOneColumn", 40, 40, 99, 99, {98, 0, 1, 99}}),
        test::rowName);

}  // namespace
