// Gives the UI image on its object one sprite of its own list, drawn at random when created.
#pragma once

#include <vector>

#include "platform/objects.h"
#include "platform/resources.h"

namespace game {

class RandomSpriteInListScript : public engine::Script {
public:
    std::vector<engine::Sprite> sprites;

    void awake() override;
};

}  // namespace game
