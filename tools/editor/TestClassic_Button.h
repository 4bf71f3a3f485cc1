// One cell of a level editor's grid: a toggle whose fader shows whether the cell holds a tile.
// A press toggles it and starts drawing; while drawing, every cell the pointer enters toggles too.
// The same button serves both editors; `isClassic` says which one owns it.
#pragma once

#include <cstdint>

#include "platform/drawing.h"
#include "platform/objects.h"

namespace game::editor {

class TestMakeLevelClassicScript;
class MakeLevelUnlimitedManager;

class TestClassic_Button : public engine::Script {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // alpha 1 filled, 0 empty
    std::int32_t inMatrix = 0;                     // layer of the cell
    std::int32_t index = 0;                        // cell index within the layer
    std::int32_t value = 0;                        // 1 filled, 0 empty
    engine::Ref<TestMakeLevelClassicScript> classicScript;
    engine::Ref<MakeLevelUnlimitedManager> unlimitedScript;
    bool isClassic = false;
    // True while a press lasts, for every button of the editor.
    static inline bool canDraw = false;

    // Binds the button to its cell and to the editor on the object tagged "GameController"; the
    // object takes the cell's name, "cell_" layer "_" index.
    void setData(std::int32_t inMatrix, std::int32_t index, std::int32_t value, bool isClassic);
    void clickButton();

    void onPointerDown() override;
    void onPointerEnter() override;
    void onPointerUp() override;
};

}  // namespace game::editor
