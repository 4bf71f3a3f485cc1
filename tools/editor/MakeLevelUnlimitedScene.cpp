// The design of the Unlimited editor at the 9 × 16 reference view: a piece's two layers drawn apart,
// each at a reduced board scale, since the upper layer stacked on the lower would hide its cells.
#include "tools/editor/MakeLevelUnlimitedScene.h"

#include "game/state/GameStatic.h"
#include "game/ui/Kit.h"
#include "platform/scenes.h"
#include "tools/editor/EditorParts.h"
#include "tools/editor/MakeLevelUnlimitedManager.h"

namespace game::editor {

namespace {

using namespace engine;

constexpr float layerScale = 0.52f;
constexpr float areaTopMargin = 0.55f;
constexpr float areaBottomMargin = 0.9f;  // clear of the card's thick lower rim
constexpr float areaSideMargin = 0.35f;
constexpr float captionRoom = 0.7f;  // above each layer's cells, for its caption
constexpr float areaY = 0.73f;
constexpr float statusY = -5.25f;
constexpr float resultY = -5.8f;
constexpr float captionLetters = 0.5f;

// One drawing area, scaled down, with the lower layer above and the upper layer below it.
void buildLayers(MakeLevelUnlimitedManager& editor) {
    const Vec2 board = boardSize();
    const float block = board.y + captionRoom;
    const Vec2 areaSize{board.x + 2 * areaSideMargin, 2 * block + areaTopMargin + areaBottomMargin};
    Object& area = drawingArea(nullptr, {0, areaY}, areaSize);
    area.setLocalScale({layerScale, layerScale, 1});
    const char* captions[] = {"Lower layer, 9 x 9", "Upper layer, 8 x 8"};
    for (std::int32_t layer = 0; layer < 2; ++layer) {
        const float blockTop = areaSize.y / 2 - areaTopMargin - static_cast<float>(layer) * block;
        ui::label({}, &area, {0, blockTop - captionRoom / 2}, captions[layer], captionLetters,
                  ui::theme::ink);
        editor.panelMatrix[layer] = layerPanel(layer, area, {0, blockTop - captionRoom - board.y / 2});
        editor.prefabButton[layer] = cellTemplate(layer);
    }
}

void buildMakeLevelUnlimited() {
    editorView();
    Object& controller = ui::node("GameController", nullptr);
    controller.setTag(GameStatic::tagNameController);
    auto& editor = controller.add<MakeLevelUnlimitedManager>();
    editor.textLevel = levelRibbon();
    buildLayers(editor);
    const CountLabels counts = countLabels(nullptr, {-0.6f, statusY}, "textTrueFalse");
    editor.textCountUnit = counts.textCountUnit;
    editor.textTrueFalse = counts.divisible;
    editor.textSaveResult = saveResultLabel(nullptr, {0, resultY});
    bottomBarWithSave([&editor] { editor.saveData(); });
}

}  // namespace

void registerMakeLevelUnlimitedScene() {
    registerScene("MakeLevelUnlimited", buildMakeLevelUnlimited);
}

}  // namespace game::editor
