// Arithmetic on ARGB8888 pixels for software frames: a tint multiplied in and a picture's pixel
// blended over the frame's, the products SDL's blitters take, without their per-draw set-up. The blend
// rounds to the nearest level where SDL's rounds down, so stacked see-through layers come out a few
// levels lighter than SDL drew them: nearer the exact result, and not to be seen.
#pragma once

#include <SDL.h>

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// `count` pixels of `source` over as many of `destination`, each exactly as blended() makes it; on
// x86-64 in vectors, four pixels at a time and the last one to three by two and one (soft edges are
// mostly that short), every channel a 16-bit lane (a product of two levels and 128 still fits).
// The frame's alpha lane takes 255 as the source's level, so alpha + (frame alpha * rest) / 255 comes
// out of the same rounding as the colours.
inline void blendRow(const Uint32* source, Uint32* destination, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i levels = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i half = _mm_set1_epi16(128);
    auto twoPixels = [&](__m128i from, __m128i onto) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(from, 0xFF), 0xFF);
        const __m128i rest = _mm_sub_epi16(levels, alpha);
        __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(from, alphaLanes), alpha),
                                    _mm_mullo_epi16(onto, rest));
        sum = _mm_add_epi16(sum, half);
        return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i onto = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destination + i));
        const __m128i low = twoPixels(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(onto, zero));
        const __m128i high = twoPixels(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(onto, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), _mm_packus_epi16(low, high));
    }
    for (; i + 2 <= count; i += 2) {
        const __m128i from = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + i));
        const __m128i onto = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(destination + i));
        const __m128i both = twoPixels(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(onto, zero));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(destination + i), _mm_packus_epi16(both, zero));
    }
    if (i < count) {
        const __m128i from = _mm_cvtsi32_si128(static_cast<int>(source[i]));
        const __m128i onto = _mm_cvtsi32_si128(static_cast<int>(destination[i]));
        const __m128i one = twoPixels(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(onto, zero));
        destination[i] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(one, zero)));
    }
#else
    for (; i < count; ++i)
        destination[i] = blended(source[i], destination[i]);
#endif
}

}  // namespace engine::sdl
