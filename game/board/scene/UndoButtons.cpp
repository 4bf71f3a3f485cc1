// The undo button's greyed look and the redo button's showing follow the history.
#include "game/board/scene/UndoButtons.h"

#include "game/board/rules/BoardHistory.h"
#include "game/board/scene/BoosterButtonScript.h"

namespace game {

void UndoButtons::update() {
    const bool undoable = BoardHistory::undoable() > 0;
    undoGroup->alpha = undoable ? 1 : BoosterButtonScript::usedUpAlpha;
    undoGroup->interactable = undoable;
    const bool redoable = BoardHistory::redoable() > 0;
    if (redo->activeSelf() != redoable)
        redo->setActive(redoable);
}

}  // namespace game
