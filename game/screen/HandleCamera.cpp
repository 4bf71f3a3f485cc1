// Camera fitting and the two lines of the Endless scene.
#include "game/screen/HandleCamera.h"

#include "game/screen/CameraFit.h"
#include "game/state/GameStatic.h"

namespace game {

void HandleCamera::fit() {
    const auto size = fitMainCamera(halfWidth, minHalfHeight);
    if (!size || !endPosition)
        return;
    endPosition->setPosition({0, *size - distance, 0});
    if (startPosition) {
        const float endY = endPosition->position().y;
        startPosition->setPosition({0, endY - static_cast<float>(GameStatic::Distance_Unit_Endless), 0});
    }
}

}  // namespace game
