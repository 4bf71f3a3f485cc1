// Copies the tail of the developer log into the view's line labels.
#include "tools/editor/EditorLogView.h"

#include <algorithm>
#include <string>

#include "tools/editor/EditorLog.h"

namespace game::editor {

void EditorLogView::update() {
    const std::vector<std::string>& logged = log::lines();
    const std::size_t shown = std::min(lines.size(), logged.size());
    const std::size_t first = logged.size() - shown;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i]->text = i < shown ? logged[first + i] : "";
}

}  // namespace game::editor
