// Tiles and animals are numbered in 32-bit integers, vectors count in std::size_t: the one conversion,
// for indexing the fair-play library's vectors.
#pragma once

#include <cstddef>
#include <cstdint>

namespace game::fair {

constexpr std::size_t slot(std::int32_t index) {
    return static_cast<std::size_t>(index);
}

}  // namespace game::fair
