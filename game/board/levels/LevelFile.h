// Reads the level files: "LevelClassic/N" (whole levels) and "LevelUnlimited/N" (two-layer pieces).
//
// A file that is missing, is not a JSON object with every member of its record at the right type, or
// breaks what a playable record needs (each list strictly ascending and inside its layer, lengthUnit
// the sum of the lists and a multiple of 3; a whole level at least one tile) reads as nullopt, so the
// caller can send the player home instead of building a board that cannot end.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/UnlimitedSpec.h"

namespace game {

class LevelFile {
public:
    LevelFile() = delete;

    static std::optional<ClassicSpec> readClassic(std::int32_t number);
    static std::optional<UnlimitedSpec> readUnlimited(std::int32_t number);
    static std::optional<ClassicSpec> parseClassic(std::string_view text);
    static std::optional<UnlimitedSpec> parseUnlimited(std::string_view text);

    // A level that can be played to its end; also for levels stacked from pieces.
    static bool isPlayable(const ClassicSpec& spec);
};

}  // namespace game
