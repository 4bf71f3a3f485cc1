// A sized copy drawn into a software frame by its own runs must look as SDL's blitter would draw the
// same pixels: see-through left alone, soft edges blended, tints multiplied, the clip kept.
#include "platform/sdl/SizedPicture.h"
#include "tests/TableNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

using engine::sdl::SdlPtr;
using engine::sdl::SizedPicture;

// In ARGB8888 alpha is the top byte of each 32-bit value, then red, green and blue; the shifts in
// the helpers below rely on that.
SdlPtr<SDL_Surface> surface(int width, int height) {
    return SdlPtr<SDL_Surface>(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

Uint32& pixel(SDL_Surface& s, int x, int y) {
    // The pitch is in bytes and may be more than four times the width, so the row is found on a
    // byte pointer before the cast to pixels. Nothing checks x and y.
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch)[x];
}

// Every alpha that matters (none, faint, half, nearly whole, whole) over colours with every channel
// different, so a swapped or dropped channel shows.
SdlPtr<SDL_Surface> softEdgedPicture() {
    // One alpha per column. The colour index (x + y) % 5 moves on by one each row, so over the
    // five rows each alpha meets each colour.
    const Uint8 alphas[] = {0, 1, 64, 128, 200, 254, 255};
    const Uint32 colours[] = {0xFFFFFF, 0x000000, 0xC08040, 0x20E0A0, 0x7F7F7F};
    auto picture = surface(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            pixel(*picture, x, y) = static_cast<Uint32>(alphas[x]) << 24 | colours[(x + y) % 5];
    return picture;
}

// A frame of many colours, opaque as the game's frames are.
SdlPtr<SDL_Surface> manyColouredFrame() {
    auto made = surface(12, 10);
    // Red grows to the right and green falls downwards, both within a byte: 11 * 21 is 231 and 255
    // - 9 * 25 is 30. Blue can reach 693, so it is masked to keep it out of green.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            pixel(*made, x, y) = 0xFF000000u | static_cast<Uint32>(x * 21) << 16 |
                                 static_cast<Uint32>(255 - y * 25) << 8 |
                                 static_cast<Uint32>((x * y * 7) & 0xFF);
    return made;
}

// Compares byte by byte, as signed ints so that a negative difference does not wrap: 0xFF608040
// against 0xFF628041 gives 2, from red.
int largestChannelDifference(Uint32 a, Uint32 b) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8)
        largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                             static_cast<int>((b >> shift) & 0xFF)));
    return largest;
}

struct Case {
    const char* name;
    SDL_Point at;
    SDL_Rect clip;
    SDL_Color tint;
    // GoogleTest finds this by argument lookup and prints the row's name in a failure.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class SizedPictureDrawing : public testing::TestWithParam<Case> {};

TEST_P(SizedPictureDrawing, LooksAsSdlBlendsIt) {
    const Case& c = GetParam();
    auto expected = manyColouredFrame();
    auto drawn = manyColouredFrame();
    auto source = softEdgedPicture();
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(source.get(), c.tint.r, c.tint.g, c.tint.b);
    SDL_SetSurfaceAlphaMod(source.get(), c.tint.a);
    SDL_SetClipRect(expected.get(), &c.clip);
    // SDL writes the clipped rectangle back into this one, so it is a local copy. Only its
    // position matters to the blit.
    SDL_Rect at{c.at.x, c.at.y, 7, 5};
    SDL_BlitSurface(source.get(), nullptr, expected.get(), &at);

    // Takes a fresh picture, since the modulation set on source belongs to SDL's side; here the
    // clip and tint go in as arguments.
    SizedPicture(softEdgedPicture()).draw(*drawn, c.at, c.clip, c.tint);

    // Covers the whole frame, also outside the clip, so a stray write shows. Two steps per channel
    // are allowed for rounding.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_LE(largestChannelDifference(pixel(*drawn, x, y), pixel(*expected, x, y)), 2)
                    << "at " << x << "," << y << std::hex << ": " << pixel(*drawn, x, y) << " against SDL's "
                    << pixel(*expected, x, y);
}

// The picture at {2, 3} covers columns 2 to 8 and rows 3 to 7, so the clip of "clipped" cuts it on
// all four sides. Each of the two "off" rows leaves four columns and three rows in the frame.
INSTANTIATE_TEST_SUITE_P(
        , SizedPictureDrawing,
        testing::Values(Case{"whole", {2, 3}, {0, 0, 12, 10}, {255, 255, 255, 255}},
                        Case{"tinted", {2, 3}, {0, 0, 12, 10}, {200, 120, 40, 255}},
                        Case{"faded", {2, 3}, {0, 0, 12, 10}, {255, 255, 255, 100}},
                        Case{"clipped", {2, 3}, {4, 4, 3, 2}, {255, 255, 255, 255}},
                        Case{"offTheTopLeft", {-3, -2}, {0, 0, 12, 10}, {255, 255, 255, 255}},
                        Case{"offTheBottomRight", {8, 7}, {0, 0, 12, 10}, {90, 255, 255, 180}}),
        test::rowName);

}  // namespace
