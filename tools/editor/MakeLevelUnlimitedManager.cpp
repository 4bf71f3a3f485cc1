// Draws a two-layer piece in per-cell flags and writes it as occupied-cell lists.
#include "tools/editor/MakeLevelUnlimitedManager.h"

#include <string>

#include "platform/json.h"
#include "tools/editor/LevelDraft.h"
#include "tools/editor/TestClassic_Button.h"

namespace game::editor {

// Runs the drawing from an empty grid to a saved file. awake resets the flags and shows the
// counted level number, then start fills the two panels with cells. Each toggled cell comes back
// through sendData, which keeps its flag and countUnit in step, and saveData turns the flags into
// lists without altering them.
void MakeLevelUnlimitedManager::awake() {
    unlimitedSpec = UnlimitedSpec();
    getLengthLevels();
    textLevel->text = "Level " + std::to_string(lengthLevels);
}

void MakeLevelUnlimitedManager::start() {
    for (std::int32_t index = 0; index <= 80; ++index) {
        buildButton(0, index);
        // The 8 × 8 layer ends at index 63, the 9 × 9 one at 80.
        if (index <= 63)
            buildButton(1, index);
    }
}

void MakeLevelUnlimitedManager::buildButton(std::int32_t layer, std::int32_t index) {
    engine::Object& button = engine::instantiate(prefabButton[layer], panelMatrix[layer].get());
    button.get<TestClassic_Button>()->setData(layer, index, 0, false);
}

void MakeLevelUnlimitedManager::sendData(std::int32_t inMatrix, std::int32_t index, std::int32_t value) {
    (inMatrix == 0 ? unlimitedSpec.matrix0_99 : unlimitedSpec.matrix1_88)[index] = value;
    // Value must be the cell's new state after a real change: sending the same state twice would
    // count it twice.
    countUnit += value != 0 ? 1 : -1;
    setAmountUnit();
}

void MakeLevelUnlimitedManager::setAmountUnit() {
    textCountUnit->text = amountUnitText(countUnit);
    textTrueFalse->text = trueFalseText(countUnit);
}

void MakeLevelUnlimitedManager::getLengthLevels() {
    lengthLevels = levelFolder_.nextNumber();
}

// As in the Classic editor, the saved piece is built apart from the drawing.
void MakeLevelUnlimitedManager::saveData() {
    // A count of 7 leaves 1 and is refused; an empty drawing counts 0 and passes.
    if (countUnit % 3 != 0) {
        textSaveResult->text = refuseSave();
        return;
    }
    // Stored back so that the next save in this session starts from the same number.
    lengthLevels = levelFolder_.numberForSave(lengthLevels);
    textLevel->text = "Level " + std::to_string(lengthLevels);
    UnlimitedSpec saved;
    saved.matrix0_99 = occupiedCells(unlimitedSpec.matrix0_99);
    saved.matrix1_88 = occupiedCells(unlimitedSpec.matrix1_88);
    saved.lengthUnit = static_cast<std::int32_t>(saved.matrix0_99.size() + saved.matrix1_88.size());
    textSaveResult->text = levelFolder_.save(lengthLevels, engine::json::write(saved));
}

}  // namespace game::editor
