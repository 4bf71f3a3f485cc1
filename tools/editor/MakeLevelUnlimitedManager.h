// The Unlimited level editor's controller, on the object tagged "GameController": the twin of the
// Classic editor for a two-layer piece (a 9 × 9 layer and the 8 × 8 one above it), saved as the next
// file of the project's "LevelUnlimited" folder. Both layers stay on view.
#pragma once

#include <array>
#include <cstdint>

#include "game/board/levels/UnlimitedSpec.h"
#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "tools/editor/LevelFolder.h"

namespace game::editor {

class MakeLevelUnlimitedManager : public engine::Script {
public:
    static constexpr std::size_t layerCount = 2;

    std::array<engine::Template, layerCount> prefabButton;
    std::array<engine::Ref<engine::Object>, layerCount> panelMatrix;
    engine::Ref<engine::Text> textCountUnit;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textTrueFalse;
    engine::Ref<engine::Text> textSaveResult;  // the line the last save logged
    UnlimitedSpec unlimitedSpec;               // per-cell flags while drawing
    std::int32_t lengthLevels = 0;
    std::int32_t countUnit = 0;

    void awake() override;
    void start() override;

    void sendData(std::int32_t inMatrix, std::int32_t index, std::int32_t value);
    void saveData();

private:
    void getLengthLevels();
    void setAmountUnit();
    void buildButton(std::int32_t layer, std::int32_t index);

    // Where the drawing is saved, and how its number is counted.
    LevelFolder levelFolder_{"LevelUnlimited"};
};

}  // namespace game::editor
