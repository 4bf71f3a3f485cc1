// The designed level files in a resources folder: "LevelClassic/N.json" and "LevelUnlimited/N.json",
// each the record written compact by the JSON writer for plain records, as the level editors write it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/UnlimitedSpec.h"

namespace game::levels {

class LevelFiles {
public:
    LevelFiles() = delete;

    static std::string classicPath(const std::string& resources, std::int32_t number);
    static std::string piecePath(const std::string& resources, std::int32_t number);

    // False when the file cannot be written.
    static bool writeClassic(const std::string& resources, std::int32_t number, const ClassicSpec& spec);
    static bool writePiece(const std::string& resources, std::int32_t number, const UnlimitedSpec& piece);
    // Through the board's own level reader: nothing for a missing or unplayable file.
    static std::optional<ClassicSpec> readClassic(const std::string& resources, std::int32_t number);
    static std::optional<UnlimitedSpec> readPiece(const std::string& resources, std::int32_t number);
};

}  // namespace game::levels
