// Labels, lists and the refusal line of the level editors.
#include "tools/editor/LevelDraft.h"

#include "tools/editor/EditorLog.h"

namespace game::editor {

std::string amountUnitText(std::int32_t countUnit) {
    return "Amount unit : " + std::to_string(countUnit);
}

// An empty draft counts as divisible: 0 and 36 give "true", 35 gives "false".
std::string trueFalseText(std::int32_t countUnit) {
    return countUnit % 3 == 0 ? "true" : "false";
}

// Turns flags into ascending indices: {0, 1, 1, 0} becomes {1, 2}. Any value other than 1 counts
// as empty.
std::vector<std::int32_t> occupiedCells(const std::vector<std::int32_t>& flags) {
    std::vector<std::int32_t> cells;
    for (std::size_t index = 0; index < flags.size(); ++index)
        if (flags[index] == 1)
            cells.push_back(static_cast<std::int32_t>(index));
    return cells;
}

// The logged line is also returned, so the caller has the same text at hand.
std::string refuseSave() {
    const std::string line = "Unit equal 333333333333";
    log::write(line);
    return line;
}

}  // namespace game::editor
