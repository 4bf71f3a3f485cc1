// A Zumbla tile's travel along the path, its taps and its contact with the end marker.
#include "game/zumbla/Zumbla_Unit.h"

#include <cmath>
#include <vector>

#include "game/state/GameStatic.h"
#include "game/zumbla/ZumblaManager.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float timePathMove = 1;  // every move lasts one second, whatever its length
constexpr float standingTolerance = 1e-3f;  // world units: a tile this near its point has arrived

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

void Zumbla_Unit::fadeOut(float delay, float seconds) {
    constexpr engine::Color clear{1, 1, 1, 0};
    engine::tween::color(*spriteUnit, clear, seconds).delay(delay);
    engine::tween::color(*spriteAnimal, clear, seconds).delay(delay);
}

// The press reached this tile where it stood when the finger went down; a tile still on its way along
// the path is not where the player saw it, so it takes no tap, whatever the flags say.
void Zumbla_Unit::onTap() {
    if (!GameStatic::isPause && GameStatic::isClickable && standsOnItsPoint())
        manager->tapUnit(object(), value);
}

bool Zumbla_Unit::standsOnItsPoint() const {
    if (currentIndexPath < 1)
        return false;
    const engine::Vec3 at = object().position();
    const engine::Vec3 point = pathTotal[static_cast<std::size_t>(currentIndexPath - 1)];
    return std::abs(at.x - point.x) <= standingTolerance && std::abs(at.y - point.y) <= standingTolerance;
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
