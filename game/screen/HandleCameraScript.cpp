// Camera fitting with design-time limits.
#include "game/screen/HandleCameraScript.h"

#include "game/screen/CameraFit.h"

namespace game {

void HandleCameraScript::awake() {
    fitMainCamera(halfWidth, minHalfHeight);
}

}  // namespace game
