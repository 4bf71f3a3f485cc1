// A set of tiles of one board, by their index in creation order: a fixed block of bits with room for
// the fullest board (3 × 81 + 3 × 64 = 435 tiles), so copying and comparing sets never allocates.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace game::fair {

class TileSet {
public:
    static constexpr std::int32_t wordBits = 64;
    static constexpr std::int32_t wordCount = 7;

    using Words = std::array<std::uint64_t, wordCount>;

    void set(std::int32_t tile) { words_[word(tile)] |= bit(tile); }
    void reset(std::int32_t tile) { words_[word(tile)] &= ~bit(tile); }
    bool test(std::int32_t tile) const { return (words_[word(tile)] & bit(tile)) != 0; }

    std::int32_t count() const {
        std::int32_t n = 0;
        for (std::uint64_t w : words_)
            n += std::popcount(w);
        return n;
    }
    // Whether a tile of this set is missing from `other`.
    bool reachesOutside(const TileSet& other) const {
        for (std::size_t i = 0; i < words_.size(); ++i)
            if ((words_[i] & ~other.words_[i]) != 0)
                return true;
        return false;
    }

    // Calls visit(tile) for every tile of the set, in ascending order.
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (std::size_t i = 0; i < words_.size(); ++i)
            for (std::uint64_t w = words_[i]; w != 0; w &= w - 1)
                visit(static_cast<std::int32_t>(i) * wordBits + std::countr_zero(w));
    }

    const Words& words() const { return words_; }

private:
    static std::size_t word(std::int32_t tile) { return static_cast<std::size_t>(tile / wordBits); }
    static std::uint64_t bit(std::int32_t tile) { return std::uint64_t{1} << (tile % wordBits); }

    Words words_{};
};

}  // namespace game::fair
