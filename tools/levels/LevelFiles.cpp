// Writing with the records' own field lists, reading with the board's level reader.
#include "tools/levels/LevelFiles.h"

#include <filesystem>

#include "game/board/levels/LevelFile.h"
#include "platform/devfs.h"
#include "platform/json.h"
#include "platform/storage.h"

namespace game::levels {

namespace {

// Turns a resources folder and a number into a file path, and moves one level or piece record
// between that file and memory as JSON. Writing goes through one helper that first makes the
// folder, so a new resources folder needs no preparation. Reading loads the whole text and then
// parses it, and either step can end in an empty result.
bool writeIn(const std::string& path, const std::string& text) {
    std::error_code error;
    // The error-code overload does not throw on failure; the returned value comes from the write
    // alone.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return engine::devfs::writeText(path, text);
}

}  // namespace

std::string LevelFiles::classicPath(const std::string& resources, std::int32_t number) {
    return resources + "/LevelClassic/" + std::to_string(number) + ".json";
}

std::string LevelFiles::piecePath(const std::string& resources, std::int32_t number) {
    return resources + "/LevelUnlimited/" + std::to_string(number) + ".json";
}

bool LevelFiles::writeClassic(const std::string& resources, std::int32_t number, const ClassicSpec& spec) {
    return writeIn(classicPath(resources, number), engine::json::write(spec));
}

bool LevelFiles::writePiece(const std::string& resources, std::int32_t number, const UnlimitedSpec& piece) {
    return writeIn(piecePath(resources, number), engine::json::write(piece));
}

// A missing file and a rejected text both come back as nullopt, so callers cannot tell the two
// apart.
std::optional<ClassicSpec> LevelFiles::readClassic(const std::string& resources, std::int32_t number) {
    const std::optional<std::string> text = engine::storage::readAllText(classicPath(resources, number));
    return text ? LevelFile::parseClassic(*text) : std::nullopt;
}

std::optional<UnlimitedSpec> LevelFiles::readPiece(const std::string& resources, std::int32_t number) {
    const std::optional<std::string> text = engine::storage::readAllText(piecePath(resources, number));
    return text ? LevelFile::parseUnlimited(*text) : std::nullopt;
}

}  // namespace game::levels
