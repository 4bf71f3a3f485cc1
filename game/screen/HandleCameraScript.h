// Fits the main camera to the screen with limits the scene may change (again whenever the screen
// changes shape).
#pragma once

#include "game/screen/CameraFitting.h"

namespace game {

class HandleCameraScript : public CameraFitting {
public:
    float halfWidth = 4.5f;
    float minHalfHeight = 8;

protected:
    void fit() override;
};

}  // namespace game
