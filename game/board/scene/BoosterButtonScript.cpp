// The booster buttons' counter and greyed state, the used-up notice, and the uses an undo gives back.
#include "game/board/scene/BoosterButtonScript.h"

#include <string>

#include "game/board/rules/FairPlay.h"
#include "platform/toast.h"

namespace game {

void BoosterButtonScript::start() {
    amountValue = FairPlay::boosterUses();
    setNewText();
    countInSteps();
}

std::int32_t BoosterButtonScript::count() const {
    return amountValue;
}

// The button is opened first and closed again if the count is 0, so going from 0 back to 1 makes
// it pressable.
void BoosterButtonScript::restoreCount(std::int32_t count) {
    amountValue = count;
    setNewText();
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    greyWhenUsedUp();
}

bool BoosterButtonScript::refusedAsUsedUp() const {
    if (amountValue > 0)
        return false;
    engine::toast::show(tr(usedUpNotice_), noticeSeconds, noticeFont());
    return true;
}

// Nothing here stops the count at 0: both boosters' presses ask refusedAsUsedUp first, and call
// greyWhenUsedUp themselves afterwards.
void BoosterButtonScript::useOne() {
    amountValue -= 1;
    setNewText();
}

// This only closes the button; opening it again is left to restoreCount.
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
