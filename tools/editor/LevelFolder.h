// A level folder of the developer project's resources ("LevelClassic", "LevelUnlimited"): the number
// an editor's drawing is saved under, and the save of the file. No save ever writes over a level file
// that the editor did not write itself.
#pragma once

#include <cstdint>
#include <string>

namespace game::editor {

class LevelFolder {
public:
    explicit LevelFolder(const std::string& name);

    // One past the largest level number there ("5.json" or "5.txt"; other names are no levels), so
    // a gap in the numbers is never filled over a later level; 1 while the folder has none or is missing.
    std::int32_t nextNumber() const;
    // The number a save writes: the file this opening saved before, which it replaces; otherwise
    // the number shown at opening, or a later one when level files came meanwhile.
    std::int32_t numberForSave(std::int32_t shown) const;
    // Writes the file `number`.json and logs "Save level N"; when the folder is missing or cannot be
    // written it logs one line saying so and writes nothing. Returns the line logged.
    std::string save(std::int32_t number, const std::string& text);

private:
    std::string path_;
    std::int32_t saved_ = 0;  // the number this opening wrote; 0 before its first save
};

}  // namespace game::editor
