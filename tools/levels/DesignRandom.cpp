// SplitMix64: a 64-bit counter run through an invertible mix.
#include "tools/levels/DesignRandom.h"

namespace game::levels {

namespace {

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

// Equal arguments repeat the same sequence. As mix(0) is 0, the added constants keep stream 0 and
// attempt 0 from contributing nothing.
DesignRandom::DesignRandom(std::uint64_t seed, std::uint64_t stream, std::uint64_t attempt)
    : state_(mix(mix(seed) ^ mix(stream + 0x9e3779b97f4a7c15ULL)) ^
             mix(attempt * 0x632be59bd9b4e019ULL + 1)) {}

std::uint64_t DesignRandom::next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    return mix(state_);
}

std::int32_t DesignRandom::below(std::int32_t n) {
    // An empty range draws nothing, so the sequence does not advance.
    if (n <= 0)
        return 0;
    return static_cast<std::int32_t>(next() % static_cast<std::uint64_t>(n));
}

bool DesignRandom::chance(double probability) {
    // The top 53 bits become a double in [0, 1), so probability 0 never succeeds and 1 always
    // does.
    return static_cast<double>(next() >> 11) * 0x1.0p-53 < probability;
}

}  // namespace game::levels
