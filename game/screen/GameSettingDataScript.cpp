// Camera fitting with the game's fixed limits.
#include "game/screen/GameSettingDataScript.h"

#include "game/screen/CameraFit.h"

namespace game {

void GameSettingDataScript::fit() {
    fitMainCamera(halfWidth, minHalfHeight);
}

}  // namespace game
