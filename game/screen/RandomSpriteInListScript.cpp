// Random sprite from a list.
#include "game/screen/RandomSpriteInListScript.h"

#include "platform/drawing.h"
#include "platform/random.h"

namespace game {

void RandomSpriteInListScript::awake() {
    const auto index = static_cast<std::size_t>(engine::random::range(0, static_cast<int>(sprites.size())));
    engine::Image* image = object().get<engine::Image>();
    // With an empty list no index is below size 0, so the image keeps the sprite it was designed
    // with.
    if (image && index < sprites.size())
        image->sprite = sprites[index];
}

}  // namespace game
