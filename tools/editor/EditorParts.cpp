// Cell templates, drawing area and layer panels of the level editors, from the scene kit's parts.
#include "tools/editor/EditorParts.h"

#include <array>
#include <utility>

#include "game/board/levels/LayerGrid.h"
#include "game/screen/HandleCameraScript.h"
#include "game/shell/ShellPieces.h"
#include "game/ui/Kit.h"
#include "platform/focus.h"
#include "tools/editor/TestClassic_Button.h"
#include "tools/editor/TestClassic_Panel.h"

namespace game::editor {

namespace {

using namespace engine;

// Cells and plates as the board scene places its tiles (ui::theme's boardCellSize, tilePlateSize).
using ui::theme::boardCellSize;
using ui::theme::tilePlateSize;

constexpr float statusLetters = 0.38f;
constexpr float resultLetters = 0.26f;

constexpr const char* backgroundSprite = "Background/0";
// The background lies one step behind the card, so the card is drawn over it.
constexpr int backgroundOrder = -2;
constexpr int cardOrder = -1;
constexpr const char* emptyCellSprite = "UI/traySlot";
constexpr Color emptyCellColour{1, 1, 1, 0.2f};
constexpr const char* plateSprite = "BackgroundUnit/0";
constexpr float layerDigitLetters = 0.42f;
// One light tint per layer, bottom to top.
constexpr std::array<Color, 6> layerTints{{
        {1, 1, 1, 1},
        {1, 0.9f, 0.55f, 1},
        {0.62f, 0.8f, 1, 1},
        {1, 0.7f, 0.8f, 1},
        {1, 0.75f, 0.5f, 1},
        {0.8f, 0.7f, 1, 1},
}};

// An interface picture without a face: it takes presses where it lies and draws nothing.
void pressArea(Object& object, Vec2 size) {
    ui::addPicture(object, {}, size).raycastTarget = true;
}

// Registering and loading both build the path here, so the two cannot drift apart.
std::string cellTemplatePath(std::int32_t layer) {
    return "MakeLevel/Cell" + std::to_string(layer);
}

// A faint guide shows the empty cell; the plate on it shows through the button's fader when filled.
Object& buildCell(Object* parent, std::int32_t layer) {
    Object& cell = ui::node({}, parent);
    cell.setListedInDump(false);
    pressArea(cell, tilePlateSize);
    cell.add<Focusable>();  // a press toggles it through its script, not a button
    ui::worldPicture({}, &cell, {}, emptyCellSprite, tilePlateSize).color = emptyCellColour;
    auto& button = cell.add<TestClassic_Button>();
    Image& plate = ui::picture({}, &cell, {}, plateSprite, tilePlateSize);
    plate.color = layerTints[static_cast<std::size_t>(layer)];
    button.canvasGroup = plate.object().add<CanvasGroup>();
    ui::label({}, &plate.object(), {0, tilePlateSize.y * 0.06f}, std::to_string(layer), layerDigitLetters,
              ui::theme::softInk);
    return cell;
}

}  // namespace

void editorView() {
    Object& camera = ui::node("MainCamera", nullptr);
    camera.add<Camera>();
    camera.add<HandleCameraScript>();
    ui::worldPicture("Background", nullptr, {}, backgroundSprite, ui::theme::screenCover, backgroundOrder);
    addBackKey();
}

void registerCellTemplates() {
    // The number of tints sets the number of templates: six tints register Cell0 to Cell5. The
    // builder captures `layer` by value because it may run long after the loop variable is gone.
    for (std::int32_t layer = 0; layer < static_cast<std::int32_t>(layerTints.size()); ++layer)
        registerTemplate(cellTemplatePath(layer),
                         [layer](Object* parent) -> Object& { return buildCell(parent, layer); });
}

// Only paths registered by registerCellTemplates exist, so that call must come first and `layer`
// must be 0 to 5.
Template cellTemplate(std::int32_t layer) {
    return loadTemplate(cellTemplatePath(layer));
}

Object& drawingArea(Object* parent, Vec2 place, Vec2 size) {
    Object& area = ui::node("TestClassic_Panel", parent, place);
    // The press area and the card take the same size, so presses are caught exactly where the card
    // is seen.
    pressArea(area, size);
    ui::worldPicture({}, &area, {}, "UI/panel", size, cardOrder);
    area.add<TestClassic_Panel>();
    return area;
}

Object& layerPanel(std::int32_t layer, Object& area, Vec2 place) {
    Object& panel = ui::node("panelMatrix" + std::to_string(layer), &area, place);
    // A fader on the panel acts on the whole layer at once, apart from the fader each cell has on
    // its plate.
    panel.add<CanvasGroup>();
    auto& grid = panel.add<GridLayout>();
    // The column count must match the layer's side, since the grid wraps the cells by it: with 8
    // columns, cell 8 starts the second line.
    grid.columns = layerSide(layer);
    grid.cellSize = boardCellSize;
    return panel;
}

// Layer 0 is one of the 9 × 9 layers, so the result is nine cell widths by nine cell heights.
Vec2 boardSize() {
    const auto side = static_cast<float>(layerSide(0));
    return {boardCellSize.x * side, boardCellSize.y * side};
}

Text& levelRibbon() {
    // Anchored to the top edge and moved down by 0.95, the mirror of the bottom bar's offset.
    Object& top = ui::anchored("panelTop", nullptr, {0, 1}, {0, -0.95f});
    ui::picture({}, &top, {}, "UI/panelHeader", ui::theme::ribbonSize);
    return ui::label("textLevel", &top, {0, 0.08f}, "Level", ui::theme::headlineLetters);
}

// A long folder in the write result wraps within the view instead of running off its edges.
Text& saveResultLabel(Object* parent, Vec2 place) {
    constexpr float resultWidth = 8.8f;
    Text& result = ui::label("textSaveResult", parent, place, "", resultLetters, ui::theme::ink);
    result.box = {resultWidth, 0};
    return result;
}

// The starting texts are those that amountUnitText and trueFalseText give for a count of 0, so the
// labels are right before the first cell is drawn.
CountLabels countLabels(Object* parent, Vec2 place, const std::string& divisibleName) {
    Object& status = ui::node("panelStatus", parent, place);
    return {ui::label("textCountUnit", &status, {-0.35f, 0}, "Amount unit : 0", statusLetters,
                      ui::theme::ink),
            ui::label(divisibleName, &status, {3.3f, 0}, "true", statusLetters, ui::theme::ink)};
}

Object& bottomBarWithSave(std::function<void()> save) {
    Object& bottom = ui::anchored("panelBottom", nullptr, {0, -1}, {0, 0.95f});
    // `save` is moved into the button's handler, so it must not be used after this line. The bar
    // is returned so that the caller can put more on it.
    ui::clickThen(ui::pillButton("saveData", &bottom, {0, 0}, "Green", "", "Save"), std::move(save));
    return bottom;
}

Button& captionButton(const std::string& name, Object* parent, Vec2 place, const std::string& face, Vec2 size,
                      const std::string& caption, std::function<void()> tap) {
    Button& pressed = ui::button(name, parent, place, face, size);
    // Caption size and lift follow the button's height: a face 0.5 high gets letters of 0.21,
    // raised by 0.04.
    ui::label({}, &pressed.object(), {0, size.y * 0.08f}, caption, size.y * 0.42f);
    ui::clickThen(pressed, std::move(tap));
    return pressed;
}

}  // namespace game::editor
