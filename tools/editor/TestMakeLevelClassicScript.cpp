// Draws a six-layer level in per-cell flags and writes it as occupied-cell lists.
#include "tools/editor/TestMakeLevelClassicScript.h"

#include <string>

#include "platform/json.h"
#include "tools/editor/LevelDraft.h"
#include "tools/editor/TestClassic_Button.h"

namespace game::editor {

namespace {

constexpr std::int32_t showAll = -1;

}  // namespace

void TestMakeLevelClassicScript::awake() {
    classicSpec = ClassicSpec();
    getLengthLevels();
    textLevel->text = "Level " + std::to_string(lengthLevels);
}

// Each panel gets its buttons in index order: the even layers 81, the odd ones 64.
void TestMakeLevelClassicScript::start() {
    for (std::int32_t index = 0; index <= 80; ++index) {
        for (std::int32_t layer : {0, 2, 4})
            buildButton(layer, index);
        if (index <= 63)
            for (std::int32_t layer : {1, 3, 5})
                buildButton(layer, index);
    }
    clickButtonShowMatrix(0);
}

void TestMakeLevelClassicScript::buildButton(std::int32_t layer, std::int32_t index) {
    engine::Object& button = engine::instantiate(prefabButton[layer], panelMatrix[layer].get());
    button.get<TestClassic_Button>()->setData(layer, index, 0, true);
}

void TestMakeLevelClassicScript::sendData(std::int32_t inMatrix, std::int32_t index, std::int32_t value) {
    classicSpec.layer(inMatrix)[index] = value;
    countUnit += value != 0 ? 1 : -1;
    setAmountUnit();
}

void TestMakeLevelClassicScript::setAmountUnit() {
    textCountUnit->text = amountUnitText(countUnit);
    textTruefalse->text = trueFalseText(countUnit);
}

void TestMakeLevelClassicScript::clickButtonShowMatrix(std::int32_t index) {
    setTextNumberMatrix(index);
    if (index != showAll) {
        for (auto& panel : panelMatrix)
            panel->setActive(false);
        panelMatrix[index]->setActive(true);
        return;
    }
    for (auto& panel : panelMatrix) {
        panel->setActive(true);
        panel->get<engine::CanvasGroup>()->alpha = 1;
    }
}

void TestMakeLevelClassicScript::setTextNumberMatrix(std::int32_t index) {
    textNumberMatrix->text = "matrix " + std::to_string(index);
}

void TestMakeLevelClassicScript::getLengthLevels() {
    lengthLevels = levelFolder_.nextNumber();
}

// The saved record is built apart, so the drawing keeps its flags: the designer may draw on and save
// again, which replaces this opening's file.
void TestMakeLevelClassicScript::saveData() {
    if (countUnit % 3 != 0) {
        textSaveResult->text = refuseSave();
        return;
    }
    lengthLevels = levelFolder_.numberForSave(lengthLevels);
    textLevel->text = "Level " + std::to_string(lengthLevels);
    ClassicSpec saved;
    for (std::int32_t layer = 0; layer < ClassicSpec::layerCount; ++layer) {
        saved.layer(layer) = occupiedCells(classicSpec.layer(layer));
        saved.lengthUnit += static_cast<std::int32_t>(saved.layer(layer).size());
    }
    textSaveResult->text = levelFolder_.save(lengthLevels, engine::json::write(saved));
}

}  // namespace game::editor
