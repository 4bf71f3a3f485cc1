// Numbering and writing the level files of one folder of the developer project.
#include "tools/editor/LevelFolder.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/devfs.h"
#include "tools/editor/DevProject.h"
#include "tools/editor/EditorLog.h"

namespace game::editor {

namespace {

// The level number a file name carries ("12.json", "3.txt"), or nothing for a name of another kind.
std::optional<std::int32_t> levelNumberOf(const std::string& name) {
    const std::filesystem::path file(name);
    const std::string extension = file.extension().string();
    if (extension != ".json" && extension != ".txt")
        return std::nullopt;
    const std::string stem = file.stem().string();
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    // The whole stem must be one number in range: "12a" stops early, a value too big for 32 bits
    // sets the error, and "0" or "-3" falls below 1.
    if (error != std::errc{} || end != stem.data() + stem.size() || number < 1)
        return std::nullopt;
    return number;
}

}  // namespace

LevelFolder::LevelFolder(const std::string& name) : path_(DevProject::levelFolder(name)) {}

// One past the largest number, so gaps stay open: files 1, 2 and 5 give 6, and a folder without
// level files gives 1.
std::int32_t LevelFolder::nextNumber() const {
    std::int32_t largest = 0;
    for (const std::string& name : engine::devfs::listFolder(path_))
        largest = std::max(largest, levelNumberOf(name).value_or(0));
    return largest + 1;
}

// A nonzero saved_ wins, so saving again overwrites the same file. Before that, with files up to
// 5, a shown 3 becomes 6 and a shown 9 stays 9.
std::int32_t LevelFolder::numberForSave(std::int32_t shown) const {
    return saved_ != 0 ? saved_ : std::max(shown, nextNumber());
}

std::string LevelFolder::save(std::int32_t number, const std::string& text) {
    const std::string file = path_ + "/" + std::to_string(number) + ".json";
    const bool written = engine::devfs::writeText(file, text);
    // Only a successful write fixes the number; after a failed one, numberForSave decides as it
    // did before.
    if (written)
        saved_ = number;
    const std::string line = written ? "Save level " + std::to_string(number)
                                     : "Cannot write " + file + ": the folder is missing or not writable";
    log::write(line);
    return line;
}

}  // namespace game::editor
