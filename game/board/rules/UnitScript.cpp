// The board tile's states: free, covered, taken into the queue, vanished, and its flights back.
#include "game/board/rules/UnitScript.h"

#include <utility>

#include "game/board/rules/BoardHistory.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/PlayRecords.h"
#include "platform/timing.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float vanishScale = 1.3f;
constexpr engine::Vec3 ownSize{1, 1, 1};

}  // namespace

engine::Color UnitScript::coverShade(std::int32_t coveringLayers) {
    constexpr float deeperLayer = 0.75f;
    float grey = GameStatic::colorFade.r;
    for (std::int32_t layer = 1; layer < coveringLayers; ++layer)
        grey *= deeperLayer;
    return {grey, grey, grey, GameStatic::colorFade.a};
}

void UnitScript::start() {
    background->sprite = GameStatic::getBackgroundUnit();
    shadow->sprite = background->sprite;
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
    BoardState before = BoardState::capture();
    MatrixStatic::clickUnit(matrix, x, y);
    BoardHistory::record(std::move(before));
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

void UnitScript::rememberCell() {
    cellParent = object().parent();
    cellPlace = object().local().position;
}

void UnitScript::vanish(float delay) {
    engine::Object& tile = object();
    const float duration = GameStatic::timeUnitDestroy;
    vanishing_ = {engine::tween::moveY(tile, MatrixStatic::positionQueueMoveTo->position().y, duration)
                          .delay(delay),
                  engine::tween::scale(tile, {vanishScale, vanishScale, vanishScale}, duration).delay(delay),
                  engine::tween::fade(*canvasGroup, 0, duration).delay(delay)};
    canvasGroup->blocksRaycasts = false;
}

// The cell's world position is read by standing the tile in it for a moment; the flight then starts
// from where the tile is seen. A tile that never left its cell stays as it is.
void UnitScript::flyToCell(float duration) {
    engine::Object& tile = object();
    if (tile.parent() == cellParent.get() && tile.local().position == cellPlace)
        return;
    stopVanishing();
    const engine::Vec3 seenAt = tile.position();
    tile.setParent(cellParent.get());
    tile.setLocalPosition(cellPlace);
    const engine::Vec3 cell = tile.position();
    tile.setPosition(seenAt);
    tile.setLocalRotation(0);
    flightToCell_ = engine::tween::move(tile, cell, duration);
    engine::tween::scale(tile, ownSize, duration);
    engine::tween::fade(*canvasGroup, 1, duration);
    canvasGroup->blocksRaycasts = true;
}

void UnitScript::flyToSlot(const engine::Object& slot, float duration) {
    engine::Object& tile = object();
    stopVanishing();
    tile.setParentKeepingPosition(slot.parent());
    tile.setLocalRotation(0);
    engine::tween::move(tile, slot.position(), duration);
    engine::tween::scale(tile, ownSize, duration);
    engine::tween::fade(*canvasGroup, 1, duration);
    canvasGroup->blocksRaycasts = true;
    canNotClick();
    engine::tween::color(*spriteAnimal, engine::Color::white(), duration);
    engine::tween::color(*background, engine::Color::white(), duration);
}

void UnitScript::settleInCell() {
    flightToCell_.stop();
    object().setLocalPosition(cellPlace);
}

void UnitScript::stopVanishing() {
    for (engine::tween::Tween& tween : vanishing_)
        tween.stop();
}

}  // namespace game
