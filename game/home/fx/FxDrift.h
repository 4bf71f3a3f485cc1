// Drifts its object sideways across the view at a steady speed, coming back in on the other side,
// optionally bobbing up and down (clouds, flying animals); with reduced motion it stays where it was
// placed.
#pragma once

#include "platform/objects.h"
#include "platform/timing.h"

namespace game {

class FxDrift : public engine::Script {
public:
    float speed = 0.3f;       // world units per second; negative drifts to the left
    float bobHeight = 0;      // how far above and below its starting height it bobs; 0 keeps it level
    float bobSeconds = 1.5f;  // time from the highest point to the lowest

    void start() override;

private:
    engine::Routine drift();
    void wrapAround();
    float restHeight() const;
    float baseY = 0;  // the starting height, for an object not anchored to the view
};

}  // namespace game
