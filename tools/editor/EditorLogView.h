// Shows the last lines of the developer log on screen, newest at the bottom, as they are written.
#pragma once

#include <vector>

#include "platform/drawing.h"
#include "platform/objects.h"

namespace game::editor {

class EditorLogView : public engine::Script {
public:
    std::vector<engine::Ref<engine::Text>> lines;  // top to bottom (design-time)

    void update() override;
};

}  // namespace game::editor
