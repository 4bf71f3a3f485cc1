// Camera fitting with design-time limits.
#include "game/screen/HandleCameraScript.h"

#include "game/screen/CameraFit.h"

namespace game {

void HandleCameraScript::fit() {
    fitMainCamera(halfWidth, minHalfHeight);
}

}  // namespace game
