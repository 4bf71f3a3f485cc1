// The design of the asset tools' screen at the 9 × 16 reference view.
#include "tools/editor/RenameFileScene.h"

#include <string>

#include "game/ui/Kit.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "tools/editor/DevProject.h"
#include "tools/editor/EditorLogView.h"
#include "tools/editor/EditorParts.h"
#include "tools/editor/RenameFile.h"

namespace game::editor {

namespace {

using namespace engine;

// Lays out a screen whose buttons run the asset operations and whose panel has the lines for their
// log output. Registration hands buildRenameFile to the scene system; it puts up the header, then
// one parent node that carries the RenameFile script, the button rows and the log panel. The rows
// come from a small table, so a row's button, action and note stay together.
constexpr float toolsTop = 4.9f;
constexpr float toolStep = 2.05f;
constexpr float noteLetters = 0.3f;
constexpr Vec2 noteBox{4.3f, 0};
constexpr Vec2 logSize{8.6f, 7.4f};
constexpr float logY = -3.7f;
constexpr int logLines = 12;
constexpr float logLineStep = 0.52f;
constexpr float logLetters = 0.3f;

// A plain function pointer is enough for run because RenameFile's operations are static. The note
// is an owned string since two of the rows join a folder path into it at run time.
struct Tool {
    const char* operation;  // the button's name
    void (*run)();
    const char* colour;
    const char* icon;
    const char* caption;
    std::string note;
};

Text& note(Object* parent, Vec2 place, const std::string& text) {
    Text& label = ui::label({}, parent, place, text, noteLetters, ui::theme::ink);
    label.align = TextAlign::Left;
    label.box = noteBox;
    return label;
}

void buildTools(Object& tools) {
    const Tool rows[] = {
            {"renameToIcon", RenameFile::renameToIcon, "Orange", "UI/iconShuffle", "Icons",
             "Number the files of " + DevProject::iconFolder() + " as 0.png, 1.png, ..."},
            {"testPriteMissing_Classic", RenameFile::testPriteMissing_Classic, "Green", "UI/iconPlay",
             "Animals", "Check Animal/0 ... 169 in " + resourcesFolder()},
            {"testMissingRoadMap", RenameFile::testMissingRoadMap, "Blue", "UI/iconPlay", "Travel",
             "Check the 27 country folders of SpriteRoadMap"},
    };
    // The rows stand at 4.9, 2.85 and 0.8. The log panel's upper edge is at -3.7 + 7.4 / 2 = 0, so
    // a fourth row at -1.25 would land on the panel.
    float y = toolsTop;
    for (const Tool& tool : rows) {
        ui::clickThen(
                ui::pillButton(tool.operation, &tools, {-2.1f, y}, tool.colour, tool.icon, tool.caption),
                tool.run);
        note(&tools, {2.3f, y}, tool.note);
        y -= toolStep;
    }
}

void buildLog(Object& parent) {
    Object& panel = ui::picture("panelLog", &parent, {0, logY}, "UI/panel", logSize).object();
    auto& view = panel.add<EditorLogView>();
    // Measured from the panel's centre: the first line is at 3.7 - 0.55 = 3.15 and the twelfth at
    // 3.15 - 11 × 0.52 = -2.57, still above the lower edge at -3.7.
    const float top = logSize.y / 2 - 0.55f;
    for (int i = 0; i < logLines; ++i) {
        Text& line =
                ui::label("logLine" + std::to_string(i), &panel,
                          {0, top - logLineStep * static_cast<float>(i)}, "", logLetters, ui::theme::ink);
        line.align = TextAlign::Left;
        line.box = {logSize.x - 0.8f, 0};
        // Added from top to bottom, so the view's index 0 is the highest line.
        view.lines.push_back(line);
    }
}

void buildRenameFile() {
    editorView();
    Object& top = ui::anchored("panelTop", nullptr, {0, 1}, {0, -0.95f});
    ui::picture({}, &top, {}, "UI/panelHeader", ui::theme::ribbonSize);
    ui::label({}, &top, {0, 0.08f}, "Asset tools", ui::theme::headlineLetters);
    Object& tools = ui::node("RenameFile", nullptr);
    tools.add<RenameFile>();
    buildTools(tools);
    buildLog(tools);
}

}  // namespace

void registerRenameFileScene() {
    registerScene("RenameFile", buildRenameFile);
}

}  // namespace game::editor
