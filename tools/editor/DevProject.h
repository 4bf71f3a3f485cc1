// Where the developer tools work on the developer's disk: the project checkout, whose resources/
// folder holds the level folders the editors write, and the icon folder that RenameFile numbers.
#pragma once

#include <string>

namespace game::editor {

class DevProject {
public:
    DevProject() = delete;

    static void setFolder(std::string folder);
    // A level folder of the project's resources, e.g. "LevelClassic".
    static std::string levelFolder(const std::string& name);

    static void setIconFolder(std::string folder);
    static const std::string& iconFolder();
};

}  // namespace game::editor
