// Fits the main camera to the screen and puts one marker 3 units below the top of the view (again
// whenever the screen changes shape).
#pragma once

#include "game/screen/CameraFitting.h"

namespace game {

class HandleCamerSimple : public CameraFitting {
public:
    float halfWidth = 0;
    float minHalfHeight = 0;
    engine::Ref<engine::Object> endPosition;

protected:
    void fit() override;

private:
    float distance = 3;
};

}  // namespace game
