// The board tile's states: free, covered, taken into the queue.
#include "game/board/rules/UnitScript.h"

#include <utility>

#include "game/board/rules/MatrixStatic.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/PlayRecords.h"
#include "platform/timing.h"
#include "platform/tween.h"

namespace game {

engine::Color UnitScript::coverShade(std::int32_t coveringLayers) {
    constexpr float deeperLayer = 0.85f;
    float grey = GameStatic::colorFade.r;
    for (std::int32_t layer = 1; layer < coveringLayers; ++layer)
        grey *= deeperLayer;
    return {grey, grey, grey, GameStatic::colorFade.a};
}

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
    PlayRecords::boardTileTapped();
    MatrixStatic::clickUnit(matrix, x, y);
    AudioStatic::tell(&AudioStatic::playAudioTapUnit);
}

void UnitScript::onPointerDown() {
    constexpr float swing = 7;  // degrees each way
    constexpr float step = 0.06f;
    const bool covered = !canvasGroup->interactable && MatrixStatic::hasUnitAt(matrix, x, y);
    if (!covered || engine::time() < shakeEnds_)
        return;
    shakeEnds_ = engine::time() + 4 * step;
    engine::tween::rotate(object(), swing, step);
    engine::tween::rotate(object(), -swing, 2 * step).delay(step);
    engine::tween::rotate(object(), 0, step).delay(3 * step);
}

void UnitScript::canNotClick() {
    canvasGroup->interactable = false;
}

void UnitScript::fadeUnit() {
    const engine::Color shade = coverShade(MatrixStatic::coveringLayers(matrix, x, y));
    spriteAnimal->color = shade;
    background->color = shade;
}

void UnitScript::showCoverDepth() {
    const engine::Color shade = coverShade(MatrixStatic::coveringLayers(matrix, x, y));
    engine::tween::color(*spriteAnimal, shade, GameStatic::timeMoveToQueue);
    engine::tween::color(*background, shade, GameStatic::timeMoveToQueue);
}

void UnitScript::setClickable() {
    canvasGroup->interactable = true;
    engine::tween::color(*spriteAnimal, engine::Color::white(), GameStatic::timeMoveToQueue);
    engine::tween::color(*background, engine::Color::white(), GameStatic::timeMoveToQueue);
}

void UnitScript::supportClickUnit() {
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
