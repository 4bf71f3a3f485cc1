// The pop-in of a card.
#include "game/ui/CardPopIn.h"

#include "game/state/Motion.h"
#include "platform/tween.h"

namespace game::ui {

// Sets the starting scale outright at each showing and lets a tween take it to 1, or sets 1
// directly with reduced motion, so the scale left by an earlier showing does not matter.
void CardPopIn::onEnable() {
    if (motion::reduced()) {
        object().setLocalScale({1, 1, 1});
        return;
    }
    object().setLocalScale({startScale, startScale, 1});
    engine::tween::scale(object(), {1, 1, 1}, seconds).ease(engine::tween::Ease::OutBack);
}

}  // namespace game::ui
