// Gives the UI image on its object a scene background drawn at random, before the first frame.
#pragma once

#include "platform/objects.h"

namespace game {

class RandomBackground : public engine::Script {
public:
    void start() override;
};

}  // namespace game
