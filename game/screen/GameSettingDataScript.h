// Fits the main camera to the screen with the game's fixed limits: 4.5 units each side of the
// centre, at least 8.5 high (again whenever the screen changes shape).
#pragma once

#include "game/screen/CameraFitting.h"

namespace game {

class GameSettingDataScript : public CameraFitting {
protected:
    void fit() override;

private:
    float halfWidth = 4.5f;
    float minHalfHeight = 8.5f;
};

}  // namespace game
