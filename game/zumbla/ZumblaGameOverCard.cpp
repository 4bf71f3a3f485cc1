// The game-over card's lines and its entrance.
#include "game/zumbla/ZumblaGameOverCard.h"

#include "platform/tween.h"

namespace game {

namespace {

constexpr float entranceScale = 0.7f;
constexpr float entranceSeconds = 0.3f;

}  // namespace

void ZumblaGameOverCard::onEnable() {
    textRunScore->text = "Score " + textScore->text;
    textRunBest->text = textBestScore->text;
    object().local().scale = {entranceScale, entranceScale, 1};
    engine::tween::scale(object(), {1, 1, 1}, entranceSeconds).ease(engine::tween::Ease::OutBack);
}

}  // namespace game
