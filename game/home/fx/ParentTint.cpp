// One colour copied a frame.
#include "game/home/fx/ParentTint.h"

#include "platform/drawing.h"

namespace game {

void ParentTint::update() {
    engine::Object* parent = object().parent();
    auto* source = parent ? parent->get<engine::Image>() : nullptr;
    auto* image = object().get<engine::Image>();
    if (source && image)
        image->color = source->color;
}

}  // namespace game
