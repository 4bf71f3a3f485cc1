// Runs both picture checks and reads their verdict from the lines they logged.
#include "tools/editor/AssetChecks.h"

#include <algorithm>
#include <string>

#include "tools/editor/EditorLog.h"
#include "tools/editor/RenameFile.h"

namespace game::editor {

namespace {

bool isFault(const std::string& line) {
    return line.starts_with("Not Ok") || line.starts_with("Error");
}

}  // namespace

bool checkAssets(std::ostream& out) {
    log::setStream(out);
    log::clear();
    RenameFile::testPriteMissing_Classic();
    RenameFile::testMissingRoadMap();
    return std::none_of(log::lines().begin(), log::lines().end(), isFault);
}

}  // namespace game::editor
