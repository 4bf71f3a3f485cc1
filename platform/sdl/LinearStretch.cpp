// SDL samples each axis on its own: stretched pixel i sits at source position x0 + i × step in 16.16
// fixed point, with step = source size / stretched size and x0 half a step less half a pixel, rounded
// as SDL rounds it. Before the first source pixel and past the last but one, the edge pixel is taken
// whole. Between two pixels the neighbour weighs the position's fraction in 7 bits; SDL's vector code
// blends the two rows first and the two columns after, dropping the fraction only at the end.
#include "platform/sdl/LinearStretch.h"

#include <cstdint>
#include <vector>

namespace engine::sdl {

namespace {
constexpr int fractionBits = 7;
constexpr int fractionOne = 1 << fractionBits;

// The two source pixels a stretched pixel blends along one axis, and the weight of the second.
struct Sample {
    int first;
    int second;
    int weight;
};

std::vector<Sample> samplesAlong(int sourceSize, int stretchedSize, int from, int count) {
    const int step = static_cast<int>((static_cast<std::uint32_t>(sourceSize) << 16) /
                                      static_cast<std::uint32_t>(stretchedSize));
    const std::int64_t start = ((static_cast<std::int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = from; i < from + count; ++i) {
        const std::int64_t at = start + static_cast<std::int64_t>(i) * step;
        const int index = static_cast<int>(at >> 16);
        if (at < 0)
            samples.push_back({0, 0, 0});
        else if (index > sourceSize - 2)
            samples.push_back({sourceSize - 1, sourceSize - 1, 0});
        else
            samples.push_back({index, index + 1, static_cast<int>((at >> (16 - fractionBits)) & (fractionOne - 1))});
    }
    return samples;
}

const Uint32* sourceRow(const SDL_Surface& source, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) + y * source.pitch);
}

// One channel (the byte at `shift`) of the top and bottom rows' pixels at one column, blended.
Uint32 blendedDown(Uint32 top, Uint32 bottom, int shift, int weight) {
    return ((top >> shift) & 0xFF) * static_cast<Uint32>(fractionOne - weight) +
           ((bottom >> shift) & 0xFF) * static_cast<Uint32>(weight);
}
}  // namespace

bool stretchWindowMatchesSdl() {
    return SDL_HasSSE2() || SDL_HasNEON();
}

void stretchWindow(const SDL_Surface& source, int width, int height, SDL_Point at, SDL_Surface& window) {
    const std::vector<Sample> columns = samplesAlong(source.w, width, at.x, window.w);
    const std::vector<Sample> rows = samplesAlong(source.h, height, at.y, window.h);
    for (int y = 0; y < window.h; ++y) {
        const Sample& row = rows[static_cast<std::size_t>(y)];
        const Uint32* top = sourceRow(source, row.first);
        const Uint32* bottom = sourceRow(source, row.second);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(window.pixels) + y * window.pitch);
        for (int x = 0; x < window.w; ++x) {
            const Sample& column = columns[static_cast<std::size_t>(x)];
            Uint32 pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const Uint32 left = blendedDown(top[column.first], bottom[column.first], shift, row.weight);
                const Uint32 right = blendedDown(top[column.second], bottom[column.second], shift, row.weight);
                const Uint32 blended = (left * static_cast<Uint32>(fractionOne - column.weight) +
                                        right * static_cast<Uint32>(column.weight)) >> (2 * fractionBits);
                pixel |= blended << shift;
            }
            out[x] = pixel;
        }
    }
}

}  // namespace engine::sdl
