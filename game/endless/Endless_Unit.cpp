// The Endless tile: its data, its rise, its selection and its contact with the end line.
#include "game/endless/Endless_Unit.h"

#include <utility>

#include "game/endless/EndlessManager.h"
#include "game/state/GameStatic.h"
#include "platform/tween.h"

namespace game {

void Endless_Unit::start() {
    spriteUnit->sprite = GameStatic::getBackgroundUnit();
}

void Endless_Unit::onTap() {
    // The isClicked guard hands a tile to the manager once per selection; cancelClick clears the
    // flag, so the tile can be tapped again.
    if (GameStatic::isPause || isClicked)
        return;
    isClicked = true;
    manager->tapUnit(object(), value);
    grow->setActive(true);
}

void Endless_Unit::onTriggerEnter(engine::Object& other) {
    if (other.tag() != tagNameEndPosition)
        return;
    // The line is hidden even when the run is already lost or no manager is set; only the gameOver
    // call depends on those two.
    other.setActive(false);
    if (!GameStatic::isLose && manager)
        manager->gameOver();
}

void Endless_Unit::setData(std::int32_t value, engine::Sprite animal, float endPositionY,
                           EndlessManager& endlessManager, float timeMove) {
    this->value = value;
    spriteAnimal->sprite = std::move(animal);
    // Set before the rise begins, because onTriggerEnter skips gameOver while there is no manager.
    manager = endlessManager;
    moveToEndPosition(endPositionY, timeMove);
}

// The duration is fixed, not the speed: with timeMove 5, a tile 10 units below the end rises 2
// units a second.
void Endless_Unit::moveToEndPosition(float endPosition, float timeMove) {
    engine::tween::moveY(object(), endPosition, timeMove).ease(engine::tween::Ease::Linear);
}

void Endless_Unit::cancelClick() {
    grow->setActive(false);
    isClicked = false;
}

void Endless_Unit::setCanNotTap() {
    engine::tween::pause(object());
    grow->setActive(false);
    boxCollider2D->enabled = false;
    // Retagged so that a search for TagUnit no longer finds this tile.
    object().setTag(GameStatic::TagPlayer);
}

}  // namespace game
