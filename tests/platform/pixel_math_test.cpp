// Blending a row of a software frame, four pixels at a time where the processor has vector
// instructions, must give the very pixels that blending each one alone gives.
#include "platform/sdl/PixelMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace {

using engine::sdl::blended;
using engine::sdl::blendRow;

// Every source alpha, each over frame pixels of random colours and alphas, blended in pieces of every
// length from one pixel to past two vectors' worth, so every remainder is met.
TEST(PixelMath, ARowBlendsEachPixelAsBlendingItAlone) {
    std::minstd_rand random(7);
    std::vector<Uint32> sources;
    std::vector<Uint32> frame;
    for (Uint32 alpha = 0; alpha < 256; ++alpha) {
        for (int k = 0; k < 24; ++k) {
            sources.push_back(alpha << 24 | (random() & 0xFFFFFFu));
            frame.push_back(static_cast<Uint32>(random()) ^ static_cast<Uint32>(random()) << 16);
        }
    }
    for (int piece = 1; piece <= 9; ++piece) {
        std::vector<Uint32> drawn = frame;
        for (std::size_t at = 0; at < drawn.size(); at += static_cast<std::size_t>(piece))
            blendRow(sources.data() + at, drawn.data() + at,
                     static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(piece), drawn.size() - at)));
        for (std::size_t i = 0; i < drawn.size(); ++i)
            ASSERT_EQ(drawn[i], blended(sources[i], frame[i]))
                    << std::hex << "source " << sources[i] << " over " << frame[i] << ", pieces of " << std::dec
                    << piece;
    }
}

}  // namespace
