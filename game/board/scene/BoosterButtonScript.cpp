// The booster buttons' counter and greyed state.
#include "game/board/scene/BoosterButtonScript.h"

#include <string>

#include "game/state/GameStatic.h"

namespace game {

namespace {
// Keeps the remaining uses in amountValue and mirrors each change on the label; a subclass calls
// useOne before greyWhenUsedUp, which reads the reduced count and acts once it is zero or less.
constexpr float usedUpAlpha = 0.3f;
}

void BoosterButtonScript::start() {
    amountValue = GameStatic::plusSupport;
    setNewText();
}

void BoosterButtonScript::useOne() {
    amountValue -= 1;
    setNewText();
}

void BoosterButtonScript::greyWhenUsedUp() {
    if (amountValue > 0)
        return;
    canvasGroup->alpha = usedUpAlpha;
    canvasGroup->interactable = false;
}

void BoosterButtonScript::setNewText() {
    textNumber->text = std::to_string(amountValue);
}

}  // namespace game
