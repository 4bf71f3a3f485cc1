// The tap path of the board: a tile into the seven-slot queue, three alike vanish, win and loss.
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/Motion.h"
#include "game/state/PlayRecords.h"
#include "platform/tween.h"

namespace game {

namespace {

bool isEmpty(std::int32_t slot) {
    return MatrixStatic::queue7Value[static_cast<std::size_t>(slot)] == 0;
}

// Moves the tile of one slot into an empty one and slides it there along x.
void moveSlot(std::int32_t from, std::int32_t to) {
    auto& values = MatrixStatic::queue7Value;
    auto& tiles = MatrixStatic::queue7Object;
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    values[t] = values[f];
    tiles[t] = tiles[f];
    values[f] = 0;
    tiles[f] = {};
    engine::tween::moveX(*tiles[t], MatrixStatic::QueueObjectPosition[t]->position().x,
                         motion::flight(GameStatic::timeMoveFast));
}

void closeGaps() {
    for (std::int32_t l = 0; l < MatrixStatic::queueLength - 1; ++l) {
        if (!isEmpty(l))
            continue;
        for (std::int32_t m = l + 1; m < MatrixStatic::queueLength; ++m)
            if (!isEmpty(m)) {
                moveSlot(m, l);
                break;
            }
    }
}

}  // namespace

void MatrixStatic::clickUnit(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    moveToQueue(matrix, x, y);
    activeAllUnitsBelow(matrix, x, y);
    if (checkWin())
        return;
    checkLose();
}

void MatrixStatic::moveToQueue(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    ValueGrid& cells = *listValueAllMatrix[static_cast<std::size_t>(matrix)];
    const std::int32_t value = cells.at(x, y);
    const auto slot = static_cast<std::size_t>(getIndexQueueEmpty(value));
    engine::Object& tile = *listObjectAllMatrix[static_cast<std::size_t>(matrix)]->at(x, y);
    queue7Value[slot] = value;
    cells.at(x, y) = 0;
    lengthUnitsAllMatrix[static_cast<std::size_t>(matrix)] -= 1;
    // From now on the tile belongs to the tray, beside the slot markers: it no longer slides with
    // its layer in a shuffle, stays in sight when the board is hidden, and flies above the board.
    tile.setParentKeepingPosition(QueueObjectPosition[slot]->parent());
    engine::tween::move(tile, QueueObjectPosition[slot]->position(), motion::flight(GameStatic::timeMoveFast));
    unitOf(tile).canNotClick();
    queue7Object[slot] = tile;
    checkMatch3(static_cast<std::int32_t>(slot));
}

std::int32_t MatrixStatic::getIndexQueueEmpty(std::int32_t valueCheck) {
    std::int32_t lastSame = -1;
    std::int32_t firstEmpty = -1;
    for (std::int32_t i = 0; i < queueLength; ++i) {
        if (isEmpty(i)) {
            firstEmpty = i;
            break;
        }
        if (queue7Value[static_cast<std::size_t>(i)] == valueCheck)
            lastSame = i;
    }
    if (lastSame < 0)
        return firstEmpty;
    const std::int32_t slot = lastSame + 1;
    // Working from the right, every tile behind the group steps one slot on.
    if (slot <= queueLength - 2)
        for (std::int32_t i = queueLength - 1; i >= slot + 1; --i)
            if (!isEmpty(i - 1) && isEmpty(i))
                moveSlot(i - 1, i);
    return slot;
}

void MatrixStatic::checkMatch3(std::int32_t lastIndexQueue) {
    if (lastIndexQueue == 0)
        return;
    const std::int32_t value = queue7Value[static_cast<std::size_t>(lastIndexQueue)];
    std::int32_t count = 1;
    for (std::int32_t i = lastIndexQueue - 1; i >= 0 && count < 3; --i)
        if (queue7Value[static_cast<std::size_t>(i)] == value)
            ++count;
    if (count < 3)
        return;
    AudioStatic::tell(&AudioStatic::playAudioMatch);
    amountUnit -= 3;
    PlayRecords::boardTilesMatched(3);
    for (std::size_t k = 0; k < queueLength; ++k) {
        if (queue7Value[k] != value)
            continue;
        engine::Object& tile = *queue7Object[k];
        queue7Value[k] = 0;
        queue7Object[k] = {};
        // Once the tile that completed the three has landed.
        unitOf(tile).vanish(motion::flight(GameStatic::timeMoveFast));
    }
    closeGaps();
}

bool MatrixStatic::checkWin() {
    if (amountUnit > 0)
        return false;
    GameStatic::isClickable = false;
    GameStatic::isWin = true;
    return true;
}

void MatrixStatic::checkLose() {
    for (std::int32_t value : queue7Value)
        if (value < 1)
            return;
    GameStatic::isLose = true;
    GameStatic::isClickable = false;
    for (const engine::Ref<engine::Object>& tile : queue7Object)
        engine::tween::fade(*unitOf(*tile).canvasGroup, GameStatic::valueFadeColor,
                            GameStatic::timeUnitDestroy);
}

}  // namespace game
