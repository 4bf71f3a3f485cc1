// The Zumbla queue: a tapped tile leaves the chain for one of seven slots beside the tiles of its own
// animal; three alike vanish and score a point; seven tiles with no three alike end the run.
#include <algorithm>
#include <string>

#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/Motion.h"
#include "game/state/PlayRecords.h"
#include "game/zumbla/ZumblaManager.h"
#include "game/zumbla/Zumbla_Unit.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr std::int32_t lastSlot = static_cast<std::int32_t>(ZumblaManager::queueLength) - 1;
constexpr std::int32_t flyingSortingOrder = 20;  // a tile on its way to the queue passes over the chain

std::size_t at(std::int32_t slot) {
    return static_cast<std::size_t>(slot);
}

}  // namespace

void ZumblaManager::tapUnit(engine::Object& go, std::int32_t value) {
    AudioStatic::tell(&AudioStatic::playAudioTapUnit);
    Zumbla_Unit& unit = *go.get<Zumbla_Unit>();
    unit.setCanNotTap();
    addUnitToArray(nullptr, unit.currentIndexPath - 1);
    moveToQueue(go, value);
}

void ZumblaManager::moveToQueue(engine::Object& go, std::int32_t value) {
    go.setTag(GameStatic::TagPlayer);
    Zumbla_Unit& unit = *go.get<Zumbla_Unit>();
    unit.spriteUnit->sortingOrder = flyingSortingOrder;
    unit.spriteAnimal->sortingOrder = flyingSortingOrder;
    const std::int32_t slot = getIndexQueueEmpty(value);
    arrQueueObject[at(slot)] = go;
    arrQueueValue[at(slot)] = value;
    engine::tween::move(go, arrQueuePosition[at(slot)]->position(), motion::flight(GameStatic::timeMoveFast));
    checkMatch3(slot);
    checkLose();
}

// After the last tile of the same animal, the tiles behind it sliding one slot right; else the first
// empty slot.
std::int32_t ZumblaManager::getIndexQueueEmpty(std::int32_t valueCheck) {
    std::int32_t firstEmpty = -1;
    std::int32_t lastEqual = -1;
    for (std::int32_t slot = 0; slot <= lastSlot; ++slot) {
        if (arrQueueValue[at(slot)] == 0) {
            firstEmpty = slot;
            break;
        }
        if (arrQueueValue[at(slot)] == valueCheck)
            lastEqual = slot;
    }
    if (lastEqual < 0)
        return firstEmpty;
    const std::int32_t result = lastEqual + 1;
    if (result >= lastSlot)
        return result;
    for (std::int32_t s = lastSlot - 1; s >= result; --s) {
        if (!arrQueueObject[at(s)] || arrQueueValue[at(s + 1)] != 0)
            continue;
        arrQueueObject[at(s + 1)] = arrQueueObject[at(s)];
        arrQueueValue[at(s + 1)] = arrQueueValue[at(s)];
        arrQueueObject[at(s)] = {};
        arrQueueValue[at(s)] = 0;
        engine::tween::moveX(*arrQueueObject[at(s + 1)], arrQueuePosition[at(s + 1)]->position().x,
                             motion::flight(GameStatic::timeMoveFast));
    }
    return result;
}

void ZumblaManager::checkMatch3(std::int32_t lastIndexQueue) {
    if (lastIndexQueue == 0)
        return;
    const std::int32_t v = arrQueueValue[at(lastIndexQueue)];
    std::int32_t alike = 0;
    for (std::int32_t slot = lastIndexQueue - 1; slot >= 0 && alike < 2; --slot)
        alike += arrQueueValue[at(slot)] == v ? 1 : 0;
    if (alike < 2)
        return;

    AudioStatic::tell(&AudioStatic::playAudioMatch);
    PlayRecords::runTilesMatched(&Records::zumbla, 3);
    startRoutine(delaySetScore());
    for (std::int32_t slot = 0; slot <= lastSlot; ++slot) {
        if (arrQueueValue[at(slot)] != v)
            continue;
        engine::Object& tile = *arrQueueObject[at(slot)];
        arrQueueObject[at(slot)] = {};
        arrQueueValue[at(slot)] = 0;
        if (motion::reduced())
            tile.get<Zumbla_Unit>()->fadeOut(GameStatic::timeMoveFast, GameStatic::timeMoveFast);
        else
            engine::tween::scale(tile, {0, 0, 0}, GameStatic::timeMoveFast).delay(GameStatic::timeMoveFast);
        engine::destroy(tile, 2 * GameStatic::timeMoveFast + 0.1f);
    }
    // Each empty slot takes the first tile after it, so the queue closes up from the left.
    for (std::int32_t l = 0; l < lastSlot; ++l) {
        if (arrQueueValue[at(l)] != 0)
            continue;
        std::int32_t m = l + 1;
        while (m <= lastSlot && arrQueueValue[at(m)] == 0)
            ++m;
        if (m > lastSlot)
            continue;
        arrQueueObject[at(l)] = arrQueueObject[at(m)];
        arrQueueValue[at(l)] = arrQueueValue[at(m)];
        arrQueueObject[at(m)] = {};
        arrQueueValue[at(m)] = 0;
        engine::tween::moveX(*arrQueueObject[at(l)], arrQueuePosition[at(l)]->position().x,
                             motion::flight(GameStatic::timeMoveFast));
    }
}

engine::Routine ZumblaManager::delaySetScore() {
    co_await waitScore;
    ++currentScore;
    textScore->text = std::to_string(currentScore);
}

// Both pictures of every queue tile turn grey, so the whole tile reads as out of play.
void ZumblaManager::checkLose() {
    if (!std::all_of(arrQueueValue.begin(), arrQueueValue.end(),
                     [](std::int32_t value) { return value >= 1; }))
        return;
    GameStatic::isClickable = false;
    trayFilled = true;
    for (const engine::Ref<engine::Object>& tile : arrQueueObject) {
        Zumbla_Unit& unit = *tile->get<Zumbla_Unit>();
        engine::tween::color(*unit.spriteUnit, GameStatic::colorFade, GameStatic::timeUnitDestroy);
        engine::tween::color(*unit.spriteAnimal, GameStatic::colorFade, GameStatic::timeUnitDestroy);
    }
    gameOver();
}

}  // namespace game
