// Fits the main camera when its scene opens, with limits the scene may change.
#pragma once

#include "platform/objects.h"

namespace game {

class HandleCameraScript : public engine::Script {
public:
    float halfWidth = 4.5f;
    float minHalfHeight = 8;

    void awake() override;
};

}  // namespace game
