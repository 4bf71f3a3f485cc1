// Fitting when created, and again after a change of screen shape.
#include "game/screen/CameraFitting.h"

#include "platform/drawing.h"

namespace game {

void CameraFitting::awake() {
    fittedScreen_ = engine::screenSize();
    fit();
}

void CameraFitting::update() {
    const engine::Vec2 screen = engine::screenSize();
    if (screen == fittedScreen_)
        return;
    fittedScreen_ = screen;
    fit();
    engine::placeAnchorsAgain();
}

}  // namespace game
