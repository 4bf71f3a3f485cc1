// The Classic level editor's controller, on the object tagged "GameController": it holds the level
// being drawn, builds the six layers' cell buttons, counts the filled cells, shows one layer or all,
// and saves the drawing as the next level file of the project's "LevelClassic" folder.
#pragma once

#include <array>
#include <cstdint>

#include "game/board/levels/ClassicSpec.h"
#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "tools/editor/LevelFolder.h"

namespace game::editor {

class TestMakeLevelClassicScript : public engine::Script {
public:
    std::array<engine::Template, ClassicSpec::layerCount> prefabButton;            // cell template of layer k
    std::array<engine::Ref<engine::Object>, ClassicSpec::layerCount> panelMatrix;  // with a fader each
    engine::Ref<engine::Text> textCountUnit;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textNumberMatrix;
    engine::Ref<engine::Text> textTruefalse;
    engine::Ref<engine::Text> textSaveResult;  // the line the last save logged
    ClassicSpec classicSpec;                   // per-cell flags while drawing
    std::int32_t lengthLevels = 0;
    std::int32_t countUnit = 0;

    void awake() override;
    void start() override;

    void sendData(std::int32_t inMatrix, std::int32_t index, std::int32_t value);
    void saveData();
    // Layer 0 … 5 alone, or -1 for all of them stacked.
    void clickButtonShowMatrix(std::int32_t index);

private:
    void getLengthLevels();
    void setAmountUnit();
    void setTextNumberMatrix(std::int32_t index);
    void buildButton(std::int32_t layer, std::int32_t index);

    // Where the drawing is saved, and how its number is counted.
    LevelFolder levelFolder_{"LevelClassic"};
};

}  // namespace game::editor
