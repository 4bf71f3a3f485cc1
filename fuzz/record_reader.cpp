// Fuzzes the record reader with any text as the two saves: it never crashes, and what it makes of
// the text, written and read again, reads whole and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/state/DataSpec.h"
#include "game/state/TutorialSpec.h"
#include "platform/json.h"

namespace {

template <class Record>
void checkRoundTrip(std::string_view text) {
    Record first;
    engine::json::read(text, first);
    const std::string written = engine::json::write(first);
    Record second;
    FUZZ_CHECK(engine::json::read(written, second).ok());
    FUZZ_CHECK(engine::json::write(second) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRoundTrip<game::DataSpec>(text);
    checkRoundTrip<game::TutorialSpec>(text);
    return 0;
}
