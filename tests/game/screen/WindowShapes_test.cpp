// The real scenes on a headless screen whose size changes between frames: the camera and the
// interface anchored to the view's edges end where the same scene opened at the new size puts
// them, so a resized window never leaves buttons hanging off its edge. Screens beyond 9:19.5 and
// 3:4 keep the nearest of the two, letterboxed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "game/GameContent.h"
#include "game/home/fx/FxDrift.h"
#include "game/home/fx/HomeFx.h"
#include "game/screen/CameraFit.h"
#include "game/screen/GameSettingDataScript.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/objects.h"
#include "tests/FreshProcess.h"
#include "tests/TableNames.h"
#include "tests/game/TutorialsSeen.h"
#include "tests/game/screen/FixedScreen.h"
#include "tests/platform/TempFolderTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Checks that a scene refits itself when the screen changes size under it. The table test opens a
// scene at the target size and notes its layout, opens it again at another size, resizes the
// screen, runs one frame and expects the noted layout. Each opening tears the engine down and
// starts from the same seed and folders, so the size is what differs between the two. Two further
// tests check the home screen's corner buttons against the view's edges, and the flyers' bobbing
// against their anchors' new places.
struct Screen {
    int width;
    int height;
};

struct ShapeChange {
    const char* scene;
    Screen from;
    Screen to;
    std::vector<std::string> anchored;  // objects placed against the view's edges
};

// Both sizes are printed because several rows share a scene and would otherwise read alike.
std::ostream& operator<<(std::ostream& out, const ShapeChange& c) {
    return out << c.scene << ' ' << c.from.width << 'x' << c.from.height << " to " << c.to.width << 'x'
               << c.to.height;
}

// Where the camera and the anchored objects stand, by object name.
struct Layout {
    // Half the height of the view in world units, so it changes when the camera is fitted to
    // another shape.
    float cameraSize = 0;
    // The part of the screen the camera draws to, in pixels. It is smaller than the screen when
    // the view is letterboxed.
    engine::PixelRect view;
    std::map<std::string, Vec3> places;
};

class WindowShapes : public engine::TempFolderTest, protected test::FreshProcess {
protected:
    // The base class comes first because path() needs its folder. The data folder must exist
    // before the write, since an ofstream creates no directories, and the file must be there
    // before the game starts.
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(path("data"));
        std::ofstream(path("data/Tutorial.json")) << test::everyTutorialSeen;
    }
    // The engine was given a bare pointer to the backend, so it goes first, and both go before the
    // base class tears down the folder.
    void TearDown() override {
        engine_.reset();
        backend_.reset();
        TempFolderTest::TearDown();
    }

    // A fresh game on a headless screen of that size, showing the scene after its first second.
    void open(const std::string& scene, Screen screen) {
        engine_.reset();
        backend_.reset();
        // Process-wide state is reset only after the old engine is gone, and the folders and seed
        // are set after the reset and before the new engine is made.
        test::resetProcessState();
        useFolders(TS_RESOURCES_DIR, path("data"));
        useSeed(5);
        backend_ = std::make_unique<engine::HeadlessBackend>(screen.width, screen.height);
        engine_ = std::make_unique<engine::Engine>(backend_.get());
        game::registerGameContent();
        ASSERT_TRUE(engine_->startWith("Home"));
        steps("wait 1\n");
        // Every scene starts from a Home that has run for a second. GameClassic is then entered
        // through its button as a player would, the others by the scenario's scene command.
        steps(scene == "GameClassic" ? "tap OpenGameClassic\nwait 1\n" : "scene " + scene + "\nwait 1\n");
        ASSERT_EQ(engine_->activeScene(), scene);
    }

    // Runs scenario commands, one to a line. A result other than 0 fails the test with the
    // scenario's own error text.
    void steps(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::runScenario(text, "steps", *engine_, out, err), 0) << err.str();
    }

    // Copies plain values out of the running scene, so a layout can still be compared after open()
    // has destroyed that scene.
    static Layout layout(const std::vector<std::string>& anchored) {
        Layout now;
        const engine::Camera* camera = engine::Camera::main();
        // ASSERT cannot be used in a function that returns a value, so EXPECT reports the failure
        // and the check below it avoids the null pointer. An object not found is likewise reported
        // and left out of the map.
        EXPECT_NE(camera, nullptr);
        if (!camera)
            return now;
        now.cameraSize = camera->orthographicSize;
        now.view = camera->pixelRect();
        for (const std::string& name : anchored) {
            const engine::Object* object = engine::findByName(name);
            EXPECT_NE(object, nullptr) << name;
            if (object)
                now.places[name] = object->position();
        }
        return now;
    }

    // Declared before the engine because members are destroyed in reverse order: the engine must
    // go while its backend still exists.
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

class ShapeChanges : public WindowShapes, public testing::WithParamInterface<ShapeChange> {};

TEST_P(ShapeChanges, TheResizedSceneLooksAsIfOpenedAtItsNewSize) {
    const ShapeChange& change = GetParam();
    // The reference layout is taken first, from a scene that never knew another size.
    open(change.scene, change.to);
    const Layout opened = layout(change.anchored);

    open(change.scene, change.from);
    const Layout before = layout(change.anchored);
    backend_->setScreenSize(change.to.width, change.to.height);
    // A single frame has to be enough for the camera and the anchors to refit.
    steps("frames 1\n");
    const Layout refitted = layout(change.anchored);

    EXPECT_FLOAT_EQ(refitted.cameraSize, opened.cameraSize);
    EXPECT_EQ(refitted.view, opened.view);
    for (const std::string& name : change.anchored) {
        EXPECT_NEAR(refitted.places.at(name).x, opened.places.at(name).x, 1e-4f) << name;
        EXPECT_NEAR(refitted.places.at(name).y, opened.places.at(name).y, 1e-4f) << name;
    }
    // Guards against an empty pass: if both sizes gave the same layout, the comparisons above
    // would hold even with no refitting at all.
    bool moved = refitted.cameraSize != before.cameraSize;
    for (const std::string& name : change.anchored)
        moved = moved || refitted.places.at(name).x != before.places.at(name).x ||
                refitted.places.at(name).y != before.places.at(name).y;
    EXPECT_TRUE(moved) << "the change of shape changed nothing to look at";
}

const std::vector<std::string> homeAnchored{"Logo", "Modes", "StoreButtons", "Switches"};
const std::vector<std::string> boardAnchored{"panelTop", "panelBottom"};
const std::vector<std::string> zumblaAnchored{"panelTop"};

// Every target lies beyond one of the two limits. 450x1000 is narrower than 9:19.5, which at 450
// wide is 975 high, so 25 rows are left over. 1200x1000 is wider than 3:4, which at 1000 high is
// 750 wide. 1080x2340 is exactly 9:19.5, so that row goes from one limit past the other.
INSTANTIATE_TEST_SUITE_P(Scenes, ShapeChanges,
                         testing::Values(ShapeChange{"Home", {540, 960}, {450, 1000}, homeAnchored},
                                         ShapeChange{"Home", {1080, 1920}, {300, 1900}, homeAnchored},
                                         ShapeChange{"Home", {450, 1000}, {1200, 1000}, homeAnchored},
                                         ShapeChange{"GameClassic", {540, 960}, {450, 1000}, boardAnchored},
                                         ShapeChange{"GameClassic", {1080, 1920}, {400, 1200}, boardAnchored},
                                         ShapeChange{"Zumbla", {540, 960}, {450, 1000}, zumblaAnchored},
                                         ShapeChange{"Zumbla", {1080, 2340}, {1200, 1000}, zumblaAnchored}),
                         test::rowName);

// The home screen's corner buttons, the ones a narrower window used to push half off its edge.
TEST_F(WindowShapes, TheCornerButtonsOfHomeStayWhollyInsideANarrowerView) {
    open("Home", {540, 960});
    backend_->setScreenSize(450, 1000);
    steps("frames 1\n");
    const Vec2 half = engine::Camera::main()->halfExtents();
    for (const char* name : {"Rating", "ShareGame", "MusicButtonScript", "AudioButtonScript"}) {
        const engine::Object* button = engine::findByName(name);
        ASSERT_NE(button, nullptr) << name;
        const engine::Image* face = button->get<engine::Image>();
        ASSERT_NE(face, nullptr) << name;
        const Vec3 at = button->position();
        // The distance of the button's centre from the middle plus half its own size must not pass
        // the view's half extent. Taking the absolute value lets one check serve both opposite
        // edges, given a view centred on the origin.
        EXPECT_LE(std::abs(at.x) + face->size.x / 2, half.x) << name;
        EXPECT_LE(std::abs(at.y) + face->size.y / 2, half.y) << name;
    }
}

// The animals flying over the home screen bob about their anchors' new places once the window got
// shorter, and do not keep to the old ones above the new top edge.
TEST(HomeDecorations, FlyersBobAboutTheirNewPlacesAfterTheViewIsFittedAnew) {
    // Declared before the engine, which keeps its address, so it outlives it.
    test::FixedScreen screen({450, 1000});
    engine::Engine e(&screen);
    game::registerHomeFx();
    // A scene of only a camera, the script beside it and the flyers, so nothing else of the home
    // screen has to be loaded.
    e.build([] {
        engine::Object& camera = engine::createObject("MainCamera");
        camera.add<engine::Camera>();
        camera.add<game::GameSettingDataScript>();
        engine::instantiate(engine::loadTemplate("HomeFx/Flyers"), nullptr);
    });
    const auto runFor = [&e](float seconds) {
        for (float run = 0; run < seconds; run += 1.0f / 60)
            e.frame(1.0f / 60);
    };
    runFor(1);
    screen.resize({540, 960});
    // Time for the flyers to bob on after the resize, so that they are not just checked at the
    // moment they are placed.
    runFor(4);

    const float top = engine::Camera::main()->halfExtents().y;
    int flyers = 0;
    engine::Engine::current().walk([&](engine::Object& object) {
        const auto* anchor = object.get<engine::Anchor>();
        const auto* drift = object.get<game::FxDrift>();
        if (!anchor || !drift)
            return true;
        ++flyers;
        // An anchor's offset is measured from the top edge, so the expected height is the new top
        // plus that offset.
        EXPECT_FLOAT_EQ(anchor->placedPosition().y, top + anchor->offset.y);
        // The object itself is moving, so it is held to within its bob height of the anchored
        // place, with a little room for rounding.
        EXPECT_LE(std::abs(object.position().y - anchor->placedPosition().y), drift->bobHeight + 1e-4f);
        return true;
    });
    // Without the count, a walk that found no flyers would pass.
    EXPECT_EQ(flyers, 4);
}

}  // namespace
