// Fuzzes the PNG header reader with any bytes: it never crashes, and a size it reads is the one the
// bytes hold after a PNG's signature and IHDR chunk, never 0, and too large exactly past the limit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/png.h"

namespace {

std::uint32_t bigEndianAt(const std::uint8_t* data) {
    return std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 | std::uint32_t{data[2]} << 8 |
           data[3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::png::Size> read = engine::png::sizeOf(bytes);
    if (!read)
        return 0;
    FUZZ_CHECK(size >= engine::png::headerBytes);
    FUZZ_CHECK(bytes.substr(0, 16) == std::string_view("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    FUZZ_CHECK(read->width == bigEndianAt(data + 16) && read->height == bigEndianAt(data + 20));
    FUZZ_CHECK(read->width > 0 && read->height > 0);
    FUZZ_CHECK(engine::png::isTooLarge(*read) ==
               (read->width > engine::png::largestSide || read->height > engine::png::largestSide));
    return 0;
}
