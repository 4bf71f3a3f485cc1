// A cell toggle: it reports every change to the editor that owns it.
#include "tools/editor/TestClassic_Button.h"

#include <string>
#include <vector>

#include "game/state/GameStatic.h"
#include "tools/editor/MakeLevelUnlimitedManager.h"
#include "tools/editor/TestMakeLevelClassicScript.h"

namespace game::editor {

// Ties a cell to its editor once, then passes on each flip. setData finds the owner by tag,
// clickButton flips the value, fades the cell and reports, and the pointer handlers decide when a
// flip happens through canDraw, which the cells share with the panel behind them.
void TestClassic_Button::setData(std::int32_t inMatrix, std::int32_t index, std::int32_t value,
                                 bool isClassic) {
    this->inMatrix = inMatrix;
    this->index = index;
    this->value = value;
    canvasGroup->alpha = static_cast<float>(value);
    this->isClassic = isClassic;
    object().setName("cell_" + std::to_string(inMatrix) + "_" + std::to_string(index));
    const std::vector<engine::Object*> controllers = engine::findAllWithTag(GameStatic::tagNameController);
    // Without a controller the cell still toggles on view but has no editor to report to.
    if (controllers.empty())
        return;
    if (isClassic)
        classicScript = controllers.front()->get<TestMakeLevelClassicScript>();
    else
        unlimitedScript = controllers.front()->get<MakeLevelUnlimitedManager>();
}

void TestClassic_Button::clickButton() {
    value = value == 0 ? 1 : 0;
    canvasGroup->alpha = static_cast<float>(value);
    if (isClassic && classicScript)
        classicScript->sendData(inMatrix, index, value);
    else if (!isClassic && unlimitedScript)
        unlimitedScript->sendData(inMatrix, index, value);
}

void TestClassic_Button::onPointerDown() {
    clickButton();
    canDraw = true;
}

void TestClassic_Button::onPointerEnter() {
    // Entering the same cell twice in one press flips it back: 0 to 1, then 1 to 0.
    if (canDraw)
        clickButton();
}

void TestClassic_Button::onPointerUp() {
    canDraw = false;
}

}  // namespace game::editor
