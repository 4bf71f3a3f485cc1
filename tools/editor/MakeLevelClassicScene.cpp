// The design of the Classic editor at the 9 × 16 reference view: the board where the board scene
// has it, one layer on view at a time or all of them stacked.
#include "tools/editor/MakeLevelClassicScene.h"

#include <string>

#include "game/state/GameStatic.h"
#include "game/ui/Kit.h"
#include "platform/scenes.h"
#include "tools/editor/EditorParts.h"
#include "tools/editor/TestMakeLevelClassicScript.h"

namespace game::editor {

namespace {

using namespace engine;

constexpr float boardY = 1.25f;
constexpr float areaMargin = 0.25f;
constexpr float areaTopMargin = 0.4f;    // clear of the card's rim
constexpr float layerLabelRoom = 0.75f;  // below the cells, for the layer label
constexpr float resultY = -4.63f;
constexpr float layerLabelLetters = 0.38f;
constexpr Vec2 layerButtonSize{1.1f, 1.155f};
constexpr float layerButtonStep = 1.22f;
constexpr float layerRowLift = 1.55f;  // above the save button

void buildBoard(TestMakeLevelClassicScript& editor) {
    const Vec2 board = boardSize();
    const Vec2 areaSize{board.x + 2 * areaMargin, board.y + areaTopMargin + areaMargin + layerLabelRoom};
    const float areaY = boardY + (areaTopMargin - areaMargin - layerLabelRoom) / 2;
    Object& area = drawingArea(nullptr, {0, areaY}, areaSize);
    for (std::int32_t layer = 0; layer < ClassicSpec::layerCount; ++layer) {
        editor.panelMatrix[layer] = layerPanel(layer, area, {0, boardY - areaY});
        editor.prefabButton[layer] = cellTemplate(layer);
    }
    // The labels stand on the card below the cells: a press there starts drawing, like any press
    // between the cells.
    const float labelsY = -areaSize.y / 2 + areaMargin + 0.3f;
    editor.textNumberMatrix = ui::label("textNumberMatrix", &area, {-3.25f, labelsY}, "matrix",
                                        layerLabelLetters, ui::theme::ink);
    const CountLabels counts = countLabels(&area, {0, labelsY}, "textTruefalse");
    editor.textCountUnit = counts.textCountUnit;
    editor.textTruefalse = counts.divisible;
}

// One layer button in the row above the save button; slot 0 … 6 from the left.
void layerButton(TestMakeLevelClassicScript& editor, Object& bottom, int slot, std::int32_t index,
                 const std::string& caption, const std::string& colour) {
    const float x = layerButtonStep * static_cast<float>(slot - 3);
    captionButton("clickButtonShowMatrix" + caption, &bottom, {x, layerRowLift}, "UI/buttonRound" + colour,
                  layerButtonSize, caption, [&editor, index] { editor.clickButtonShowMatrix(index); });
}

void buildButtons(TestMakeLevelClassicScript& editor) {
    Object& bottom = bottomBarWithSave([&editor] { editor.saveData(); });
    for (std::int32_t layer = 0; layer < ClassicSpec::layerCount; ++layer)
        layerButton(editor, bottom, layer, layer, std::to_string(layer), "Blue");
    layerButton(editor, bottom, ClassicSpec::layerCount, -1, "All", "Orange");
}

void buildMakeLevelClassic() {
    editorView();
    Object& controller = ui::node("GameController", nullptr);
    controller.setTag(GameStatic::tagNameController);
    auto& editor = controller.add<TestMakeLevelClassicScript>();
    editor.textLevel = levelRibbon();
    buildBoard(editor);
    editor.textSaveResult = saveResultLabel(nullptr, {0, resultY});
    buildButtons(editor);
}

}  // namespace

void registerMakeLevelClassicScene() {
    registerScene("MakeLevelClassic", buildMakeLevelClassic);
}

}  // namespace game::editor
