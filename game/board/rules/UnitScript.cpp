// The board tile's states: free, covered, taken into the queue, vanished, and its flights back.
#include "game/board/rules/UnitScript.h"

#include <algorithm>
#include <utility>

#include "game/board/rules/BoardHistory.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/Motion.h"
#include "game/state/PlayRecords.h"
#include "platform/timing.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float vanishScale = 1.3f;
constexpr float quickFadeSeconds = 0.2f;  // a three's fade with reduced motion
constexpr engine::Vec3 ownSize{1, 1, 1};
constexpr float refusalStep = 0.06f;  // a quarter of a refusal: the shake's first swing
constexpr engine::Color refusedTint{0.95f, 0.45f, 0.4f, 1};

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
    const bool covered = !canvasGroup->interactable && MatrixStatic::hasUnitAt(matrix, x, y);
    if (!covered || engine::time() < refusalEnds_)
        return;
    refusalEnds_ = engine::time() + 4 * refusalStep;
    if (motion::reduced())
        blush();
    else
        shake();
}

void UnitScript::shake() {
    constexpr float swing = 7;  // degrees each way
    engine::tween::rotate(object(), swing, refusalStep);
    engine::tween::rotate(object(), -swing, 2 * refusalStep).delay(refusalStep);
    engine::tween::rotate(object(), 0, refusalStep).delay(3 * refusalStep);
}

// The plate turns red at once and greys back to its depth over the refusal's time.
void UnitScript::blush() {
    background->color = refusedTint;
    refusal_ = engine::tween::color(*background, coverShade(MatrixStatic::coveringLayers(matrix, x, y)),
                                    4 * refusalStep);
}

void UnitScript::canNotClick() {
    canvasGroup->interactable = false;
}

void UnitScript::fadeUnit() {
    tint(coverShade(MatrixStatic::coveringLayers(matrix, x, y)), 0);
}

// A tap uncovers the tiles under it on every layer below, but many are still shaded as deep as before:
// those keep their shade without two tweens that would change nothing.
void UnitScript::showCoverDepth() {
    const engine::Color shade = coverShade(MatrixStatic::coveringLayers(matrix, x, y));
    if (showsSteadily(shade))
        return;
    tint(shade, GameStatic::timeMoveToQueue);
}

void UnitScript::setClickable() {
    canvasGroup->interactable = true;
    tint(engine::Color::white(), GameStatic::timeMoveToQueue);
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

void UnitScript::rememberCell() {
    cellParent = object().parent();
    cellPlace = object().local().position;
}

void UnitScript::vanish(float delay) {
    canvasGroup->blocksRaycasts = false;
    if (motion::reduced()) {
        vanishing_ = {engine::tween::fade(*canvasGroup, 0, quickFadeSeconds).delay(delay), engine::tween::Tween(0),
                      engine::tween::Tween(0)};
        return;
    }
    engine::Object& tile = object();
    const float duration = GameStatic::timeUnitDestroy;
    vanishing_ = {engine::tween::moveY(tile, MatrixStatic::positionQueueMoveTo->position().y, duration)
                          .delay(delay),
                  engine::tween::scale(tile, {vanishScale, vanishScale, vanishScale}, duration).delay(delay),
                  engine::tween::fade(*canvasGroup, 0, duration).delay(delay)};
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
    tint(engine::Color::white(), duration);
}

void UnitScript::settleInCell() {
    flightToCell_.stop();
    object().setLocalPosition(cellPlace);
}

// A refusal's red still under way would paint over the new colour, so it ends first.
void UnitScript::tint(engine::Color colour, float seconds) {
    refusal_.stop();
    if (seconds <= 0) {
        spriteAnimal->color = colour;
        background->color = colour;
        return;
    }
    tinting_ = {engine::tween::color(*spriteAnimal, colour, seconds),
                engine::tween::color(*background, colour, seconds)};
}

bool UnitScript::showsSteadily(engine::Color colour) const {
    const auto running = [](const engine::tween::Tween& tween) { return tween.running(); };
    return spriteAnimal->color == colour && background->color == colour && !refusal_.running() &&
           std::none_of(tinting_.begin(), tinting_.end(), running);
}

void UnitScript::stopVanishing() {
    for (engine::tween::Tween& tween : vanishing_)
        tween.stop();
}

}  // namespace game
