// Counting and writing the level files of one folder of the developer project.
#include "tools/editor/LevelFolder.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/devfs.h"
#include "tools/editor/DevProject.h"
#include "tools/editor/EditorLog.h"

namespace game::editor {

namespace {

// The next save number comes from how many files pass this extension test, not from the numbers in
// their names, and counted_ remembers from nextNumber to numberForSave whether that count saw a
// real folder.
bool isLevelFile(const std::string& name) {
    const std::string extension = std::filesystem::path(name).extension().string();
    return extension == ".json" || extension == ".txt";
}

}  // namespace

LevelFolder::LevelFolder(const std::string& name) : path_(DevProject::levelFolder(name)) {}

std::int32_t LevelFolder::nextNumber() {
    std::error_code error;
    // With the error code passed in, a failing lookup gives false instead of throwing, so it is
    // treated like a missing folder.
    counted_ = std::filesystem::is_directory(path_, error);
    if (!counted_)
        return 1;
    const std::vector<std::string> names = engine::devfs::listFolder(path_);
    return static_cast<std::int32_t>(std::count_if(names.begin(), names.end(), isLevelFile)) + 1;
}

std::int32_t LevelFolder::numberForSave(std::int32_t counted) {
    // A recount that finds the folder also sets counted_, so later saves keep the number the
    // caller stored and replace the same file.
    return counted_ ? counted : nextNumber();
}

std::string LevelFolder::save(std::int32_t number, const std::string& text) const {
    const std::string file = path_ + "/" + std::to_string(number) + ".json";
    const std::string line = engine::devfs::writeText(file, text)
                                     ? "Save level " + std::to_string(number)
                                     : "Cannot write " + file + ": the folder is missing or not writable";
    log::write(line);
    return line;
}

}  // namespace game::editor
