// Arithmetic on ARGB8888 pixels for software frames: a tint multiplied in and a picture's pixel
// blended over the frame's, the products SDL's blitters take, without their per-draw set-up. The blend
// rounds to the nearest level where SDL's rounds down, so stacked see-through layers come out a few
// levels lighter than SDL drew them: nearer the exact result, and not to be seen.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine::sdl {

// Each channel times the tint's, over 255, rounded down: the product SDL's modulating blitters take.
inline Uint32 modulated(Uint32 argb, SDL_Color tint) {
    const Uint32 a = (argb >> 24) * tint.a / 255;
    const Uint32 r = ((argb >> 16) & 0xFF) * tint.r / 255;
    const Uint32 g = ((argb >> 8) & 0xFF) * tint.g / 255;
    const Uint32 b = (argb & 0xFF) * tint.b / 255;
    return a << 24 | r << 16 | g << 8 | b;
}

// `source` over `destination` by the source's alpha, each channel rounded to the nearest; the frame's
// alpha grows as SDL's blending grows it. Two channels at a time: each product fits its 16 bits.
inline Uint32 blended(Uint32 source, Uint32 destination) {
    const Uint32 alpha = source >> 24;
    const Uint32 rest = 255 - alpha;
    auto roundedOver255 = [](Uint32 pairs) {
        pairs += 0x00800080u;
        return ((pairs + ((pairs >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    const Uint32 redBlue =
            roundedOver255((source & 0x00FF00FFu) * alpha + (destination & 0x00FF00FFu) * rest);
    const Uint32 green =
            roundedOver255(((source >> 8) & 0xFFu) * alpha + ((destination >> 8) & 0xFFu) * rest);
    const Uint32 frameAlpha = alpha + roundedOver255((destination >> 24) * rest);
    return frameAlpha << 24 | redBlue | green << 8;
}

}  // namespace engine::sdl
