// The configured project and icon folders.
#include "tools/editor/DevProject.h"

namespace game::editor {

namespace {

struct Folders {
    std::string project;
    std::string icons;
};

// Built on the first call, so it exists whichever setter or getter runs first; both paths are
// empty until set.
Folders& folders() {
    static Folders configured;
    return configured;
}

}  // namespace

void DevProject::setFolder(std::string folder) {
    folders().project = std::move(folder);
}

// Joins without a check, so setFolder must come first: "/work" and "LevelClassic" give
// "/work/resources/LevelClassic".
std::string DevProject::levelFolder(const std::string& name) {
    return folders().project + "/resources/" + name;
}

void DevProject::setIconFolder(std::string folder) {
    folders().icons = std::move(folder);
}

const std::string& DevProject::iconFolder() {
    return folders().icons;
}

}  // namespace game::editor
