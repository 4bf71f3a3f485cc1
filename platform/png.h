// What a PNG file's first bytes say of its size, read before anything decodes it: a small file can
// claim a picture of billions of pixels, and decoding it would take that much memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::png {

// The largest side of a picture the game draws. Its own pictures are at most 1920 pixels a side; a
// 4096 × 4096 picture already takes 64 MB once decoded, and every sized copy of it more.
inline constexpr std::uint32_t largestSide = 4096;

// The signature and the IHDR chunk's length, type, width and height.
inline constexpr std::size_t headerBytes = 24;

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size in a PNG's header, or nothing when the bytes do not begin as a PNG does: the signature,
// then an IHDR chunk of 13 bytes whose width and height are not 0.
std::optional<Size> sizeOf(std::string_view header);

// The first headerBytes of the file (fewer when it is shorter); nothing when it cannot be read.
std::optional<std::string> readHeader(const std::string& file);

bool isTooLarge(Size size);
// "8000x8000 pixels, more than the 4096x4096 a picture may have"
std::string tooLargeText(Size size);

}  // namespace engine::png
