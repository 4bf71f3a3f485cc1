// The look of the undo and redo buttons: the undo button greyed and inert while there is no step to
// take back, the small redo button beside it shown only while there is a step to do again.
// Presentation only; it reads the level's history every frame.
#pragma once

#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class UndoButtons : public engine::Script {
public:
    engine::Ref<engine::CanvasGroup> undoGroup;  // the undo button's own fader
    engine::Ref<engine::Object> redo;

    void update() override;
};

}  // namespace game
