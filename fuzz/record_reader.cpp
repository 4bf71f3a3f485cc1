// Fuzzes the save readers with any text as each of the three saves: they never crash, and what they
// make of the text, written and read again, reads whole and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/state/DataSpec.h"
#include "game/state/RecordsFile.h"
#include "game/state/SaveFormats.h"
#include "game/state/TutorialSpec.h"
#include "platform/json.h"

namespace {

// Read as the game reads that save (member by member, so a damaged text keeps what it can).
template <class Record>
void checkRoundTrip(std::string_view text, engine::json::ReadReport (*read)(std::string_view, Record&)) {
    Record first;
    read(text, first);
    const std::string written = engine::json::write(first);
    Record second;
    FUZZ_CHECK(read(written, second).ok());
    FUZZ_CHECK(engine::json::write(second) == written);
}

// The records file, read part by part by its own reader.
void checkRecordsRoundTrip(std::string_view text) {
    game::Records first;
    game::readRecords(text, first);
    const std::string written = game::writeRecords(first);
    game::Records second;
    const engine::json::ReadReport report = game::readRecords(written, second);
    FUZZ_CHECK(report.isObject && report.mistyped.empty());
    FUZZ_CHECK(game::writeRecords(second) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRoundTrip<game::DataSpec>(text, game::readProgress);
    checkRoundTrip<game::TutorialSpec>(text, engine::json::readMembers<game::TutorialSpec>);
    checkRecordsRoundTrip(text);
    return 0;
}
