// Camera fitting with design-time limits.
#include "game/shell/HandleCameraScript.h"

#include "game/shell/CameraFit.h"

namespace game {

void HandleCameraScript::awake() {
    fitMainCamera(halfWidth, minHalfHeight);
}

}  // namespace game
