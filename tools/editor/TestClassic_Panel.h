// The drawing area behind a level editor's cells: a press on it starts drawing without toggling a cell.
#pragma once

#include "platform/objects.h"

namespace game::editor {

class TestClassic_Panel : public engine::Script {
public:
    void onPointerDown() override;
    void onPointerUp() override;
};

}  // namespace game::editor
