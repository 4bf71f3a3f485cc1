// The pop-in of a card.
#include "game/endless/CardPopIn.h"

#include "platform/tween.h"

namespace game {

namespace {

constexpr float startScale = 0.6f;
constexpr float popSeconds = 0.35f;

}  // namespace

void CardPopIn::onEnable() {
    object().local().scale = {startScale, startScale, 1};
    engine::tween::scale(object(), {1, 1, 1}, popSeconds).ease(engine::tween::Ease::OutBack);
}

}  // namespace game
