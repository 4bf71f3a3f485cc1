// The four camera fitting scripts on screens of several shapes, and the markers they place.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/screen/GameSettingDataScript.h"
#include "game/screen/HandleCamerSimple.h"
#include "game/screen/HandleCamera.h"
#include "game/screen/HandleCameraScript.h"
#include "platform/drawing.h"
#include "tests/TableNames.h"
#include "tests/game/screen/FixedScreen.h"

namespace {

using engine::Object;

struct Scene {
    Object* camera = nullptr;
    Object* endMarker = nullptr;
    Object* startMarker = nullptr;
};

using Fitter = std::function<void(Scene&)>;

struct FitCase {
    const char* what;
    engine::Vec2 screen;
    Fitter fitter;
    float size;
    std::optional<float> endY;
    std::optional<float> startY;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << c.what;
}

Fitter gameSettingData() {
    return [](Scene& scene) { scene.camera->add<game::GameSettingDataScript>(); };
}

Fitter handleCameraScript() {
    return [](Scene& scene) { scene.camera->add<game::HandleCameraScript>(); };
}

Fitter handleCamerSimple(float halfWidth, float minHalfHeight) {
    return [=](Scene& scene) {
        auto& script = scene.camera->add<game::HandleCamerSimple>();
        script.halfWidth = halfWidth;
        script.minHalfHeight = minHalfHeight;
        script.endPosition = scene.endMarker;
    };
}

Fitter handleCamera(float halfWidth, float minHalfHeight) {
    return [=](Scene& scene) {
        auto& script = scene.camera->add<game::HandleCamera>();
        script.halfWidth = halfWidth;
        script.minHalfHeight = minHalfHeight;
        script.startPosition = scene.startMarker;
        script.endPosition = scene.endMarker;
    };
}

class CameraFitting : public testing::TestWithParam<FitCase> {};

TEST_P(CameraFitting, TheViewKeepsBothLimitsAndTheMarkersStandBelowItsTopEdge) {
    const FitCase& fit = GetParam();
    test::FixedScreen screen(fit.screen);
    engine::Engine e(&screen);
    Scene scene;
    e.build([&] {
        scene.camera = &engine::createObject("MainCamera");
        scene.camera->add<engine::Camera>();
        scene.endMarker = &engine::createObject("endPosition");
        scene.endMarker->local().position = {3, 1, 2};
        scene.startMarker = &engine::createObject("startPosition");
        scene.startMarker->local().position = {-3, 1, 2};
        fit.fitter(scene);
    });

    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, fit.size);
    if (fit.endY) {
        EXPECT_EQ(scene.endMarker->position(), (engine::Vec3{0, *fit.endY, 0}));
    }
    if (fit.startY) {
        EXPECT_EQ(scene.startMarker->position(), (engine::Vec3{0, *fit.startY, 0}));
    } else {
        EXPECT_EQ(scene.startMarker->position(), (engine::Vec3{-3, 1, 2})) << "left where it was";
    }
}

INSTANTIATE_TEST_SUITE_P(
        WorkedValues, CameraFitting,
        testing::Values(
                FitCase{"9by16HeightBinds", {1080, 1920}, gameSettingData(), 8.5f, {}, {}},
                FitCase{"9by19HalfWidthBinds", {1080, 2340}, gameSettingData(), 9.75f, {}, {}},
                FitCase{"3by4HeightBinds", {1536, 2048}, gameSettingData(), 8.5f, {}, {}},
                FitCase{"9by16DefaultsMeetBothLimits", {1080, 1920}, handleCameraScript(), 8.0f, {}, {}},
                FitCase{"9by19DefaultsWidthBinds", {1080, 2340}, handleCameraScript(), 9.75f, {}, {}},
                FitCase{"3by4DefaultsHeightBinds", {1536, 2048}, handleCameraScript(), 8.0f, {}, {}},
                FitCase{"SimpleMarkerThreeBelowTheTop",
                        {1080, 1920},
                        handleCamerSimple(4.5f, 8.5f),
                        8.5f,
                        5.5f,
                        {}},
                FitCase{"SimpleMarkerOnATallScreen",
                        {1080, 2340},
                        handleCamerSimple(4.5f, 8.5f),
                        9.75f,
                        6.75f,
                        {}},
                FitCase{"EndlessLinesFourteenApart",
                        {1080, 1920},
                        handleCamera(4.5f, 8.5f),
                        8.5f,
                        6.5f,
                        -7.5f},
                FitCase{"EndlessLinesOnATallScreen",
                        {1080, 2340},
                        handleCamera(4.5f, 8),
                        9.75f,
                        7.75f,
                        -6.25f}),
        test::rowName);

}  // namespace
