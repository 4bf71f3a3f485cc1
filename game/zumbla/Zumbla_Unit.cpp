// A Zumbla tile's travel along the path, its taps and its contact with the end marker.
#include "game/zumbla/Zumbla_Unit.h"

#include <vector>

#include "game/state/GameStatic.h"
#include "game/zumbla/ZumblaManager.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float timePathMove = 1;  // every move lasts one second, whatever its length

}  // namespace

void Zumbla_Unit::setData(std::int32_t newValue, const engine::Sprite& animal, ZumblaManager& zumblaManager,
                          std::span<const engine::Vec3> path, std::int32_t pathLength) {
    value = newValue;
    spriteAnimal->sprite = animal;
    manager = zumblaManager;
    pathTotal = path;
    maxLengthPath = pathLength;
}

void Zumbla_Unit::start() {
    spriteUnit->sprite = GameStatic::getBackgroundUnit();
}

// The step stops at the last point; the count moves on at once, when the move starts.
void Zumbla_Unit::moveNext(std::int32_t lengthNext) {
    if (currentIndexPath + lengthNext >= maxLengthPath)
        lengthNext = maxLengthPath - currentIndexPath;
    if (lengthNext > 0) {
        const auto first = pathTotal.begin() + currentIndexPath;
        engine::tween::movePath(object(), std::vector<engine::Vec3>(first, first + lengthNext), timePathMove)
                .ease(engine::tween::Ease::Linear);
    }
    currentIndexPath += lengthNext;
}

void Zumbla_Unit::moveUnitTo(std::int32_t lengthNext) {
    manager->moveObjectTo(currentIndexPath - 1 - lengthNext, currentIndexPath - 1);
}

void Zumbla_Unit::setCanNotTap() {
    engine::tween::pause(object());
    boxCollider2D->enabled = false;
    object().setTag(GameStatic::TagPlayer);
}

void Zumbla_Unit::onTap() {
    if (!GameStatic::isPause && GameStatic::isClickable)
        manager->tapUnit(object(), value);
}

// The marker is hidden at its first contact, so the tiles behind cannot touch it again.
void Zumbla_Unit::onTriggerEnter(engine::Object& other) {
    if (other.tag() != tagNameEndPosition)
        return;
    other.setActive(false);
    if (!GameStatic::isLose)
        manager->gameOver();
}

}  // namespace game
