// The board tile's states: free, covered, taken into the queue.
#include "game/board/rules/UnitScript.h"

#include <utility>

#include "game/board/rules/MatrixStatic.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "platform/tween.h"

namespace game {

// Keeps a tile's look and its response to taps, while the move itself is left to
// MatrixStatic::clickUnit, reached by a tap or by the booster. Interactability and colour are set
// separately, because a tile in the queue must be inert without turning grey.
void UnitScript::start() {
    background->sprite = GameStatic::getBackgroundUnit();
}

void UnitScript::setData(std::int32_t matrix, std::int32_t x, std::int32_t y, engine::Sprite animal) {
    this->matrix = matrix;
    this->x = x;
    this->y = y;
    spriteAnimal->sprite = std::move(animal);
    if (MatrixStatic::hasUnitAbove(matrix, x, y)) {
        canNotClick();
        fadeUnit();
    }
}

void UnitScript::clickUnit() {
    if (!GameStatic::isClickable)
        return;
    MatrixStatic::clickUnit(matrix, x, y);
    // The flag was tested before the move, so a tap that ends the level still sounds.
    AudioStatic::tell(&AudioStatic::playAudioTapUnit);
}

void UnitScript::canNotClick() {
    canvasGroup->interactable = false;
}

void UnitScript::fadeUnit() {
    spriteAnimal->color = GameStatic::colorFade;
    background->color = GameStatic::colorFade;
}

void UnitScript::setClickable() {
    canvasGroup->interactable = true;
    engine::tween::color(*spriteAnimal, engine::Color::white(), GameStatic::timeMoveToQueue);
    engine::tween::color(*background, engine::Color::white(), GameStatic::timeMoveToQueue);
}

void UnitScript::supportClickUnit() {
    // This must come first: the move into the queue switches the tap off again, and the reverse
    // order would leave the queued tile tappable.
    setClickable();
    MatrixStatic::clickUnit(matrix, x, y);
}

engine::Sprite UnitScript::getSpriteAnimal() const {
    return spriteAnimal->sprite;
}

void UnitScript::setSprite(engine::Sprite sprite) {
    spriteAnimal->sprite = std::move(sprite);
}

}  // namespace game
