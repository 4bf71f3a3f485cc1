// Random scene background.
#include "game/screen/RandomBackground.h"

#include "game/state/GameStatic.h"
#include "platform/drawing.h"

namespace game {

void RandomBackground::start() {
    // An object without an Image is left alone, and no background is drawn for it.
    if (engine::Image* image = object().get<engine::Image>())
        image->sprite = GameStatic::getRandomBackground();
}

}  // namespace game
