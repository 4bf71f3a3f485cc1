// Camera fitting with the game's fixed limits.
#include "game/shell/GameSettingDataScript.h"

#include "game/shell/CameraFit.h"

namespace game {

void GameSettingDataScript::awake() {
    fitMainCamera(halfWidth, minHalfHeight);
}

}  // namespace game
