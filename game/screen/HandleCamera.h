// Fits the main camera when the Endless scene opens and places its two lines: the end line 2 units
// below the top of the view, the start line Distance_Unit_Endless below the end line.
#pragma once

#include "platform/objects.h"

namespace game {

class HandleCamera : public engine::Script {
public:
    float halfWidth = 0;
    float minHalfHeight = 0;
    engine::Ref<engine::Object> startPosition;
    engine::Ref<engine::Object> endPosition;

    void awake() override;

private:
    float distance = 2;
};

}  // namespace game
