// Fuzzes the level reader with any text. It never crashes; a whole level it accepts stays playable
// turned a quarter turn (every second pass plays it so) and comes back to itself after four turns;
// whatever it accepts reads back the same from the text it writes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/board/levels/LevelFile.h"
#include "platform/json.h"

namespace {

template <class Record>
void checkAccepted(const Record& level, std::optional<Record> (*parse)(std::string_view)) {
    const std::string written = engine::json::write(level);
    Record turned = level;
    for (int turn = 0; turn < 4; ++turn)
        turned.rotationMatrix();
    FUZZ_CHECK(engine::json::write(turned) == written);
    const std::optional<Record> again = parse(written);
    FUZZ_CHECK(again && engine::json::write(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto level = game::LevelFile::parseClassic(text)) {
        game::ClassicSpec turned = *level;
        turned.rotationMatrix();
        FUZZ_CHECK(game::LevelFile::isPlayable(turned));
        checkAccepted(*level, game::LevelFile::parseClassic);
    }
    if (const auto piece = game::LevelFile::parseUnlimited(text))
        checkAccepted(*piece, game::LevelFile::parseUnlimited);
    return 0;
}
