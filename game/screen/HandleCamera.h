// Fits the main camera for the Endless scene and places its two lines: the end line 2 units below
// the top of the view, the start line Distance_Unit_Endless below the end line (again whenever the
// screen changes shape).
#pragma once

#include "game/screen/CameraFitting.h"
#include "platform/objects.h"

namespace game {

class HandleCamera : public CameraFitting {
public:
    float halfWidth = 0;
    float minHalfHeight = 0;
    engine::Ref<engine::Object> startPosition;
    engine::Ref<engine::Object> endPosition;

protected:
    void fit() override;

private:
    float distance = 2;
};

}  // namespace game
