// PNG headers: the eight signature bytes, then the IHDR chunk, whose first fields are the width and
// the height as big-endian 32-bit numbers.
#include "platform/png.h"

#include <array>
#include <fstream>

namespace engine::png {

namespace {

constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
// The length is given because the text starts with zero bytes; measured as a C string, the view
// would be empty.
constexpr std::string_view headerChunk{"\0\0\0\x0dIHDR", 8};

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended over the higher bits. Bytes
    // 00 00 1F 40 give 0x1F40, which is 8000.
    for (const char byte : bytes.substr(0, 4))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace

std::optional<Size> sizeOf(std::string_view header) {
    // The length test comes first: substr below throws when its start lies past the end. An empty
    // header also stops here.
    if (header.size() < headerBytes || !header.starts_with(signature) ||
        header.substr(signature.size(), headerChunk.size()) != headerChunk)
        return std::nullopt;
    const Size size{bigEndian(header.substr(16)), bigEndian(header.substr(20))};
    if (size.width == 0 || size.height == 0)
        return std::nullopt;
    return size;
}

std::optional<std::string> readHeader(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::array<char, headerBytes> bytes{};
    stream.read(bytes.data(), bytes.size());
    // A file shorter than the buffer sets eof and fail but not bad, so its few bytes are still
    // returned.
    if (stream.bad())
        return std::nullopt;
    return std::string(bytes.data(), static_cast<std::size_t>(stream.gcount()));
}

bool isTooLarge(Size size) {
    // One long side is enough; exactly 4096 passes.
    return size.width > largestSide || size.height > largestSide;
}

std::string tooLargeText(Size size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height) + " pixels, more than the " +
           std::to_string(largestSide) + "x" + std::to_string(largestSide) + " a picture may have";
}

}  // namespace engine::png
