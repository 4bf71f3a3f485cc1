// The developer scenes and what the scenario dump shows of them.
#include "tools/editor/EditorContent.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/inspect.h"
#include "tools/editor/EditorLog.h"
#include "tools/editor/EditorParts.h"
#include "tools/editor/MakeLevelClassicScene.h"
#include "tools/editor/MakeLevelUnlimitedScene.h"
#include "tools/editor/RenameFileScene.h"
#include "tools/editor/TestClassic_Button.h"

namespace game::editor {

namespace {

// The names of the filled cells on view, in hierarchy order (layer by layer, index by index).
nlohmann::ordered_json filledCells() {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    engine::Engine::current().walk([&](engine::Object& object) {
        if (!object.activeInHierarchy())
            return false;
        if (auto* cell = object.get<TestClassic_Button>(); cell && cell->value == 1)
            names.push_back(object.name());
        return true;
    });
    return names;
}

nlohmann::ordered_json editorSection() {
    return {{"filledCells", filledCells()}, {"log", log::lines()}};
}

}  // namespace

void registerEditorContent() {
    registerCellTemplates();
    registerMakeLevelClassicScene();
    registerMakeLevelUnlimitedScene();
    registerRenameFileScene();
    engine::inspect::addDumpSection("editor", editorSection);
}

}  // namespace game::editor
