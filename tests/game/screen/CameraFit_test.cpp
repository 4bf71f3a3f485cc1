// The four camera fitting scripts on screens of several shapes, the markers they place, the
// letterbox beyond the shapes the scenes are laid out for, and fitting again when the shape changes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/screen/CameraFit.h"
#include "game/screen/GameSettingDataScript.h"
#include "game/screen/HandleCamerSimple.h"
#include "game/screen/HandleCamera.h"
#include "game/screen/HandleCameraScript.h"
#include "platform/drawing.h"
#include "tests/TableNames.h"
#include "tests/game/screen/FixedScreen.h"

namespace {

using engine::Object;

// Builds a camera with one fitting script on a screen of a chosen shape and checks the size of the
// view, the markers and the pixels the view covers. A Fitter adds a script to the camera and hands
// it the markers, so one test body serves all four scripts. Scene holds plain pointers to objects
// of the engine and is usable just while that engine lives. The screen is created before the
// engine that reads it, and a resize takes effect on the next frame.
struct Scene {
    Object* camera = nullptr;
    Object* endMarker = nullptr;
    Object* startMarker = nullptr;
};

using Fitter = std::function<void(Scene&)>;

// One row: a screen in pixels, the script to fit it with, and the expected results in world units.
struct FitCase {
    const char* what;
    engine::Vec2 screen;
    Fitter fitter;
    // Half the height of the view, as the camera stores it.
    float size;
    // Empty where the script is given no end marker; the test then leaves that marker unchecked.
    std::optional<float> endY;
    // Empty is a check of its own: the start marker must still be where openScene put it.
    std::optional<float> startY;
};

// Printed by GoogleTest in place of the row's contents, among which is a function that has no
// readable form.
std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << c.what;
}

// Sets no limits, so the rows using it test the limits built into the script.
Fitter gameSettingData() {
    return [](Scene& scene) { scene.camera->add<game::GameSettingDataScript>(); };
}

// Also runs on built-in limits, but with a lower minimum height: at 9:16 the expected size is 8,
// where the script above gives 8.5.
Fitter handleCameraScript() {
    return [](Scene& scene) { scene.camera->add<game::HandleCameraScript>(); };
}

// The limits are captured by value because the returned function runs after this call has ended.
// Just the end marker is handed over, so the start marker must stay put.
Fitter handleCamerSimple(float halfWidth, float minHalfHeight) {
    return [=](Scene& scene) {
        auto& script = scene.camera->add<game::HandleCamerSimple>();
        script.halfWidth = halfWidth;
        script.minHalfHeight = minHalfHeight;
        script.endPosition = scene.endMarker;
    };
}

// Hands over both markers, so this script is the one whose rows also expect a start height.
Fitter handleCamera(float halfWidth, float minHalfHeight) {
    return [=](Scene& scene) {
        auto& script = scene.camera->add<game::HandleCamera>();
        script.halfWidth = halfWidth;
        script.minHalfHeight = minHalfHeight;
        script.startPosition = scene.startMarker;
        script.endPosition = scene.endMarker;
    };
}

// A camera with the fitting script and two markers away from where the fitting puts them.
Scene openScene(engine::Engine& e, const Fitter& fitter) {
    Scene scene;
    // The fields of a script are filled in after it is added, so the fitting has to happen later
    // than that; the expected marker positions hold just because it does.
    e.build([&] {
        scene.camera = &engine::createObject("MainCamera");
        scene.camera->add<engine::Camera>();
        scene.endMarker = &engine::createObject("endPosition");
        // The x and z are off zero on purpose: the test expects a placed marker at x 0 and z 0, so
        // a script that changed just the height would fail.
        scene.endMarker->setLocalPosition({3, 1, 2});
        scene.startMarker = &engine::createObject("startPosition");
        scene.startMarker->setLocalPosition({-3, 1, 2});
        // Comes last because it copies the camera and marker pointers, which must be set by then.
        fitter(scene);
    });
    return scene;
}

class CameraFitting : public testing::TestWithParam<FitCase> {};

TEST_P(CameraFitting, TheViewKeepsBothLimitsAndTheMarkersStandBelowItsTopEdge) {
    const FitCase& fit = GetParam();
    // The engine keeps a pointer to this screen, so the screen is declared first and destroyed
    // last.
    test::FixedScreen screen(fit.screen);
    engine::Engine e(&screen);
    const Scene scene = openScene(e, fit.fitter);

    // No frame has been run, so the fitting must be complete once the scene is built.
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

// One row: the screen, the expected half-height and the rectangle of pixels the view may cover,
// measured from the top left corner.
struct LetterboxCase {
    const char* what;
    engine::Vec2 screen;
    float size;
    engine::PixelRect view;
};

std::ostream& operator<<(std::ostream& out, const LetterboxCase& c) {
    return out << c.what;
}

class Letterboxing : public testing::TestWithParam<LetterboxCase> {};

// Beyond 9:19.5 and 3:4 the view keeps the nearest of the two shapes in the middle of the screen,
// and a tap at its corner lands on the corner of the fitted view.
TEST_P(Letterboxing, ScreensBeyondTheLayoutsShapesShowItInTheirMiddle) {
    const LetterboxCase& box = GetParam();
    test::FixedScreen screen(box.screen);
    engine::Engine e(&screen);
    // Needs no markers, so it builds a camera with the fitting script alone.
    e.build([] {
        engine::Object& camera = engine::createObject("MainCamera");
        camera.add<engine::Camera>();
        camera.add<game::GameSettingDataScript>();
    });
    const engine::Camera& camera = *engine::Camera::main();

    EXPECT_FLOAT_EQ(camera.orthographicSize, box.size);
    EXPECT_EQ(camera.pixelRect(), box.view);
    EXPECT_EQ(engine::viewport().surround, game::letterboxColour);
    const engine::Vec2 half = camera.halfExtents();
    // The rectangle's origin is its top left pixel, while world y points up, so it maps to
    // negative x and positive y.
    const engine::Vec2 corner = engine::screenToWorld(box.view.origin);
    EXPECT_NEAR(corner.x, -half.x, 0.01f);
    EXPECT_NEAR(corner.y, half.y, 0.01f);
    // The opposite corner goes the other way, from world to screen. Half a pixel of tolerance
    // allows for the view's edges being whole pixels.
    const engine::Vec2 back = engine::worldToScreen({half.x, -half.y, 0});
    EXPECT_NEAR(back.x, box.view.origin.x + box.view.size.x, 0.5f);
    EXPECT_NEAR(back.y, box.view.origin.y + box.view.size.y, 0.5f);
}

// A 400 by 1200 screen is taller than 9:19.5, so the view is 400 * 19.5 / 9 = 866.67 pixels high,
// rounded to 867. Of the 333 left over, 166 lie above it. A 1200 by 1000 screen is wider than 3:4,
// so the view is 750 wide with 225 on each side. Screens exactly at a limit are filled completely.
INSTANTIATE_TEST_SUITE_P(
        Shapes, Letterboxing,
        testing::Values(LetterboxCase{"TallerThan9by19Half", {300, 1900}, 9.75f, {{0, 625}, {300, 650}}},
                        LetterboxCase{"OneThirdWide", {400, 1200}, 9.75f, {{0, 166}, {400, 867}}},
                        LetterboxCase{"Exactly9by19Half", {1080, 2340}, 9.75f, {{0, 0}, {1080, 2340}}},
                        LetterboxCase{"9by16", {1080, 1920}, 8.5f, {{0, 0}, {1080, 1920}}},
                        LetterboxCase{"Exactly3by4", {1536, 2048}, 8.5f, {{0, 0}, {1536, 2048}}},
                        LetterboxCase{"WiderThan3by4", {1200, 1000}, 8.5f, {{225, 0}, {750, 1000}}}),
        test::rowName);

// A change of screen shape between frames fits the camera again and moves the markers with it.
TEST(Refitting, TheEndlessLinesFollowTheTopEdgeWhenTheScreenChangesShape) {
    test::FixedScreen screen({1080, 1920});
    engine::Engine e(&screen);
    const Scene scene = openScene(e, handleCamera(4.5f, 8.5f));
    // A frame at the unchanged shape gives the starting point, so the later moves must come from
    // the resize.
    e.frame(1.0f / 60);
    ASSERT_FLOAT_EQ(scene.endMarker->position().y, 6.5f);

    // The larger view moves its top edge from 8.5 to 9.75, and both lines go up by the same 1.25,
    // which keeps them 14 apart.
    screen.resize({1080, 2340});
    e.frame(1.0f / 60);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 9.75f);
    EXPECT_FLOAT_EQ(scene.endMarker->position().y, 7.75f);
    EXPECT_FLOAT_EQ(scene.startMarker->position().y, -6.25f);

    // Fitted without a limit, this shape would need a half-height of 4.5 * 1900 / 300 = 28.5. The
    // letterbox holds it at 9.75, so the line stays where the previous shape put it.
    screen.resize({300, 1900});
    e.frame(1.0f / 60);
    EXPECT_FLOAT_EQ(scene.endMarker->position().y, 7.75f) << "letterboxed at 9:19.5";
}

}  // namespace
