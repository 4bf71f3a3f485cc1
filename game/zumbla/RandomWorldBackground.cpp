// Random world background.
#include "game/zumbla/RandomWorldBackground.h"

#include "game/state/GameStatic.h"
#include "platform/drawing.h"

namespace game {

// Gives the sprite renderer on its own object a picture from GameStatic; without a renderer it
// does nothing.
void RandomWorldBackground::start() {
    if (engine::SpriteRenderer* sprite = object().get<engine::SpriteRenderer>())
        sprite->sprite = GameStatic::getRandomBackground();
}

}  // namespace game
