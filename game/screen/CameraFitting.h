// What the four camera fitting scripts share: they fit the camera when their object is created, and
// fit it again, with the interface anchored to the view's edges, whenever the screen changes shape
// (a resized window), so a scene never keeps the layout of a shape it no longer has.
#pragma once

#include "platform/objects.h"
#include "platform/types.h"

namespace game {

class CameraFitting : public engine::Script {
public:
    void awake() final;
    void update() final;

protected:
    // Fits the main camera to the screen as it is now, and places the script's markers.
    virtual void fit() = 0;

private:
    engine::Vec2 fittedScreen_;
};

}  // namespace game
