// Small PNG files for the tests of picture loading and checks: a whole one-pixel picture, and the
// bare header of one that claims any size.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace test {

// A 1 × 1 picture, one orange pixel: signature, IHDR, IDAT and IEND with their checksums.
inline std::string onePixelPng() {
    static const char bytes[] =
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
            "\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xdf\xe0\xf0"
            "\x1f\x00\x07\x00\x02\xbf\x2b\xd7\xc7\xe2\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    return std::string(bytes, sizeof bytes - 1);
}

// The signature and an IHDR chunk claiming width × height (8-bit RGBA), and nothing after them: a
// decoder that trusted it would ask for width × height × 4 bytes.
inline std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((side >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5);
    bytes += std::string(4, '\0');  // the chunk's checksum: nothing reads this far
    return bytes;
}

inline void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace test
