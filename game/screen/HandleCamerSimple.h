// Fits the main camera when its scene opens and puts one marker 3 units below the top of the view.
#pragma once

#include "platform/objects.h"

namespace game {

class HandleCamerSimple : public engine::Script {
public:
    float halfWidth = 0;
    float minHalfHeight = 0;
    engine::Ref<engine::Object> endPosition;

    void awake() override;

private:
    float distance = 3;
};

}  // namespace game
