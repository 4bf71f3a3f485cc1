// Rocks its object back and forth about its starting angle, like a leaf in a breeze; with reduced
// motion it keeps that angle.
#pragma once

#include "platform/objects.h"
#include "platform/timing.h"

namespace game {

class FxSway : public engine::Script {
public:
    float swayDegrees = 6;     // each way from the starting angle
    float swaySeconds = 1.8f;  // from one side to the other

    void start() override;

private:
    engine::Routine sway();
};

}  // namespace game
