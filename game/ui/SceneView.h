// The first two objects of every game screen: "MainCamera", fitted to the screen by the fitting
// script the scene chooses, and "Background", a screen-wide picture drawn at random when it starts.
#pragma once

#include "game/screen/RandomBackground.h"
#include "game/ui/Builders.h"
#include "game/ui/Theme.h"
#include "platform/drawing.h"

namespace game::ui {

// `Fitting` is one of the camera fitting scripts (GameSettingDataScript, HandleCameraScript,
// HandleCamera, HandleCamerSimple); it is returned so the scene can set its limits and markers.
template <class Fitting>
Fitting& cameraAndBackground() {
    engine::Object& camera = node("MainCamera", nullptr);
    camera.add<engine::Camera>();
    auto& fitting = camera.add<Fitting>();
    engine::Object& background = node("Background", nullptr);
    engine::Image& backdrop = background.add<engine::Image>();
    backdrop.size = theme::screenCover;
    backdrop.raycastTarget = false;
    background.add<RandomBackground>();
    return fitting;
}

}  // namespace game::ui
