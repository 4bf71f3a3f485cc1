// The level generator's own random numbers (SplitMix64): the same designs from the same seed on every
// machine, whatever the game's random source is doing.
#pragma once

#include <cstdint>

namespace game::levels {

class DesignRandom {
public:
    // Streams for different levels and attempts from one seed: mix them into the seed.
    DesignRandom(std::uint64_t seed, std::uint64_t stream, std::uint64_t attempt = 0);

    std::uint64_t next();
    // Uniform in [0, n); 0 when n <= 0.
    std::int32_t below(std::int32_t n);
    bool chance(double probability);

private:
    std::uint64_t state_;
};

}  // namespace game::levels
