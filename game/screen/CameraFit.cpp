// Camera fitting.
#include "game/screen/CameraFit.h"

#include "platform/drawing.h"

namespace game {

std::optional<float> fitMainCamera(float halfWidth, float minHalfHeight) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return std::nullopt;
    camera->minAspect = tallestView;
    camera->maxAspect = widestView;
    camera->backgroundColor = letterboxColour;
    // The half-height at which exactly halfWidth shows on each side of the centre.
    const float q = halfWidth / camera->aspect();
    camera->orthographicSize = q < minHalfHeight ? minHalfHeight : q;
    return camera->orthographicSize;
}

}  // namespace game
