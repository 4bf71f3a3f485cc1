// Fits the main camera when its scene opens: 4.5 units each side of the centre, at least 8.5 high.
#pragma once

#include "platform/objects.h"

namespace game {

class GameSettingDataScript : public engine::Script {
public:
    void awake() override;

private:
    float halfWidth = 4.5f;
    float minHalfHeight = 8.5f;
};

}  // namespace game
