// World pictures.
#include "game/endless/WorldPicture.h"

#include <utility>

namespace game {

// Adds a renderer without looking for one already on the object, and returns it so the caller can
// keep a reference or change it further.
engine::SpriteRenderer& addWorldPicture(engine::Object& object, engine::Sprite sprite, engine::Vec2 size,
                                        int sortingOrder) {
    engine::SpriteRenderer& renderer = object.add<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

}  // namespace game
