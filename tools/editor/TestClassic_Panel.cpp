// Starts and ends drawing from between the cells, logging the switch's new value.
#include "tools/editor/TestClassic_Panel.h"

#include "tools/editor/EditorLog.h"
#include "tools/editor/TestClassic_Button.h"

namespace game::editor {

void TestClassic_Panel::onPointerDown() {
    TestClassic_Button::canDraw = true;
    log::write("true");
}

void TestClassic_Panel::onPointerUp() {
    TestClassic_Button::canDraw = false;
    log::write("false");
}

}  // namespace game::editor
