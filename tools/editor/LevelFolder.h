// A level folder of the developer project's resources ("LevelClassic", "LevelUnlimited"): the number
// an editor's drawing is saved under, and the save of the file.
#pragma once

#include <cstdint>
#include <string>

namespace game::editor {

class LevelFolder {
public:
    explicit LevelFolder(const std::string& name);

    // The level files there (".json" or ".txt") plus 1; 1 while the folder is missing.
    std::int32_t nextNumber();
    // The number a save writes: the one counted at opening, or a fresh count when the folder was
    // missing then, so that a folder put in place meanwhile is never written over from level 1.
    std::int32_t numberForSave(std::int32_t counted);
    // Writes the file `number`.json, replacing one that is there, and logs "Save level N"; when the
    // folder is missing or cannot be written it logs one line saying so and writes nothing. Returns
    // the line logged.
    std::string save(std::int32_t number, const std::string& text) const;

private:
    std::string path_;
    bool counted_ = false;
};

}  // namespace game::editor
