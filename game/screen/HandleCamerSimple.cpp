// Camera fitting and one marker under the top edge.
#include "game/screen/HandleCamerSimple.h"

#include "game/screen/CameraFit.h"

namespace game {

void HandleCamerSimple::fit() {
    const auto size = fitMainCamera(halfWidth, minHalfHeight);
    if (size && endPosition)
        endPosition->setPosition({0, *size - distance, 0});
}

}  // namespace game
