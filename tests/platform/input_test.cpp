// Taps and contacts: UI before world, faders that shield or refuse, nothing in the letterbox bars,
// pointer routing and where the pointer stands, the wheel's notches, contacts once; presses queued
// between two frames each handled in a frame of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/focus.h"
#include "platform/input.h"
#include "tests/FrameTime.h"
#include "tests/TableNames.h"
#include "tests/platform/Recorder.h"

namespace {

using test::Log;
using test::Recorder;

using test::frame;

// An engine with a camera, and the means to fill it and tap it. Events that reach a Recorder go to
// `log`, and clicks on any button made here are counted together in `clicks`. The buttons capture
// `this`, so a scene must not be copied or moved.
struct Scene {
    Log log;  // outlives the engine, whose teardown still reports to it
    engine::Engine engine;
    int clicks = 0;

    // Half the view's height is 8 units, so on the 1080 × 1920 screen a unit is 120 pixels and the
    // view is 9 × 16 units.
    Scene() { engine::createObject("camera").add<engine::Camera>().orthographicSize = 8; }

    // A thing of the world: hit through its collider and heard through its Recorder. Updates stay
    // out of the log so that it can be compared exactly.
    engine::Object& world(const std::string& name, engine::Vec3 at) {
        engine::Object& object = engine::createObject(name);
        object.setLocalPosition(at);
        object.add<engine::BoxCollider>();
        object.add<Recorder>(log, name).recordUpdates = false;
        return object;
    }
    // A thing of the interface, hit through its picture, one unit square unless a test resizes it.
    engine::Object& button(const std::string& name, engine::Vec3 at, engine::Object* parent = nullptr) {
        engine::Object& object = engine::createObject(name, parent);
        object.setLocalPosition(at);
        object.add<engine::Image>();
        object.add<engine::Button>().addBinding([this] { ++clicks; });
        return object;
    }
    // Takes a place in the world and queues the press and release at the pixel where the camera
    // shows it; the one frame after handles both.
    void tapAt(engine::Vec3 at) {
        engine::Vec2 pixel = engine::worldToScreen(at);
        engine::input::pointerDown(pixel);
        engine::input::pointerUp(pixel);
        engine.frame(frame);
    }
};

TEST(Taps, UiIsHitBeforeTheWorldAndShieldsIt) {
    Scene scene;
    scene.world("tile", {0, 0, 0});
    scene.button("button", {0, 0, 0});
    scene.engine.frame(frame);
    // Drops what the first frame wrote, so the checks see the tap's events alone. The other tests
    // that read the log do the same.
    scene.log.clear();
    scene.tapAt({0, 0, 0});
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_TRUE(scene.log.empty());
    scene.tapAt({3, 3, 0});
    EXPECT_EQ(scene.clicks, 1) << "a tap beside the button misses it";
}

// A camera laid out for 3:4 on the 9:16 reference screen shows a 1080 × 1440 view between two bars
// of 240 pixels, where a tap reaches nothing, not even what stands beyond the view's edge.
TEST(Taps, ATapInTheBarsAroundALetterboxedViewReachesNothing) {
    Scene scene;
    // 1080 pixels of width at 3:4 allow 1440 of height, and the 480 left over are shared by the
    // two bars.
    engine::Camera::main()->minAspect = 0.75f;
    // At 40 units square, the button and the tile reach far beyond the view, so a tap in a bar
    // would hit them if the bars did not stop it.
    scene.button("button", {0, 0, 0}).get<engine::Image>()->size = {40, 40};
    scene.world("tile", {0, 0, 0}).get<engine::BoxCollider>()->size = {40, 40};
    scene.engine.frame(frame);
    scene.log.clear();
    // 239 is the last row of one bar and 1680 (240 + 1440) the first of the other, so both edges
    // are tested to the pixel.
    for (float y : {100.0f, 239.0f, 1680.0f, 1900.0f}) {
        engine::input::pointerDown({540, y});
        engine::input::pointerUp({540, y});
        scene.engine.frame(frame);
    }
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_TRUE(scene.log.empty());
    engine::input::pointerDown({540, 240});
    engine::input::pointerUp({540, 240});
    scene.engine.frame(frame);
    EXPECT_EQ(scene.clicks, 1) << "the view's first row of pixels";
}

TEST(Taps, ANonInteractableFaderRefusesTheClickButStillShieldsTheWorld) {
    Scene scene;
    scene.world("tile", {0, 0, 0});
    engine::Object& panel = engine::createObject("panel");
    // The button refuses the click but still takes the hit, so the tile behind it hears nothing.
    // This differs from blocksRaycasts, tested next, where the tap goes on to the tile.
    panel.add<engine::CanvasGroup>().interactable = false;
    scene.button("button", {0, 0, 0}, &panel);
    scene.engine.frame(frame);
    scene.log.clear();
    scene.tapAt({0, 0, 0});
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_TRUE(scene.log.empty());
}

TEST(Taps, AFaderThatStopsBlockingLetsTapsThrough) {
    Scene scene;
    scene.world("tile", {0, 0, 0});
    engine::Object& panel = engine::createObject("panel");
    panel.add<engine::CanvasGroup>().blocksRaycasts = false;
    scene.button("button", {0, 0, 0}, &panel);
    scene.engine.frame(frame);
    scene.log.clear();
    scene.tapAt({0, 0, 0});
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_EQ(scene.log, (Log{"tile.onTap"}));
}

TEST(Taps, HiddenObjectsAreNeverHit) {
    Scene scene;
    scene.button("button", {0, 0, 0}).setActive(false);
    scene.world("tile", {0, 0, 0}).setActive(false);
    scene.engine.frame(frame);
    scene.log.clear();
    scene.tapAt({0, 0, 0});
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_TRUE(scene.log.empty());
}

TEST(Taps, TheTopMostOfOverlappingButtonsTakesTheTap) {
    Scene scene;
    int lower = 0;
    engine::Object& below = scene.button("below", {0, 0, 0});
    // Added beside the binding that counts in scene.clicks, so a click on the lower button would
    // show in both counters.
    below.get<engine::Button>()->addBinding([&] { ++lower; });
    // This button spans -0.2 to 0.8 and the lower one -0.5 to 0.5, so the tap at 0.1 lies on both;
    // the one created later is on top.
    scene.button("above", {0.3f, 0, 0});
    scene.engine.frame(frame);
    scene.tapAt({0.1f, 0, 0});
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(scene.clicks, 1);
}

// The release of a tap reuses the press's hit only while the tree stands as it was.
class HideOnPress : public engine::Script {
public:
    // Not owned, and it has to be set before the first press, as onPointerDown uses it unchecked.
    engine::Object* hide = nullptr;
    void onPointerDown() override { hide->setActive(false); }
};

TEST(Taps, AButtonHiddenByThePressInTheSameFrameIsNotClickedAtTheRelease) {
    Scene scene;
    engine::Object& button = scene.button("button", {0, 0, 0});
    // The button hides itself during the press. The release comes in the same frame and must look
    // again at what can be hit, or the hidden button would be clicked.
    button.add<HideOnPress>().hide = &button;
    scene.engine.frame(frame);
    scene.tapAt({0, 0, 0});
    EXPECT_EQ(scene.clicks, 0);
}

TEST(Pointer, TheReleaseGoesToTheElementThePressBeganOn) {
    Scene scene;
    for (const char* name : {"cellA", "cellB"}) {
        engine::Object& cell = engine::createObject(name);
        // name[4] is the letter after "cell": A goes to the left and B to the right.
        cell.setLocalPosition({name[4] == 'A' ? -2.0f : 2.0f, 0, 0});
        cell.add<engine::Image>();
        cell.add<Recorder>(scene.log, name).recordUpdates = false;
    }
    scene.engine.frame(frame);
    scene.log.clear();
    // All three events are handled in one frame. The second cell notices the pointer entering, but
    // the release goes to the first, and neither gets an onTap because the pointer let go
    // elsewhere.
    engine::input::pointerDown(engine::worldToScreen({-2, 0, 0}));
    engine::input::pointerMove(engine::worldToScreen({2, 0, 0}));
    engine::input::pointerUp(engine::worldToScreen({2, 0, 0}));
    scene.engine.frame(frame);
    EXPECT_EQ(scene.log, (Log{"cellA.onPointerDown", "cellB.onPointerEnter", "cellA.onPointerUp"}));
}

// A scroll follows a held press by where the pointer stands in each frame's update.
TEST(Pointer, ScriptsReadWhereTheLastPointerEventOfTheFrameStood) {
    Scene scene;
    scene.engine.frame(frame);
    const engine::Vec2 press = engine::worldToScreen({0, -2, 0});
    const engine::Vec2 moved = engine::worldToScreen({0, 1, 0});
    engine::input::pointerDown(press);
    scene.engine.frame(frame);
    EXPECT_EQ(engine::input::pointerPixel(), press);
    // Two moves before one frame: scripts see the place of the second, not of the first.
    engine::input::pointerMove(engine::worldToScreen({0, 0, 0}));
    engine::input::pointerMove(moved);
    scene.engine.frame(frame);
    EXPECT_EQ(engine::input::pointerPixel(), moved);
    scene.engine.frame(frame);
    EXPECT_EQ(engine::input::pointerPixel(), moved) << "a pointer that stands still stays where it was";
}

TEST(Wheel, TheNotchesTurnedBeforeAFrameAreSummedForThatFrameAlone) {
    Scene scene;
    scene.engine.frame(frame);
    EXPECT_EQ(engine::input::wheelNotches(), 0);
    engine::input::wheel(1);
    // Parts of a notch count too: 1 and 0.5 make 1.5. The turn the other way below starts from
    // zero, giving -2 and not -0.5.
    engine::input::wheel(0.5f);
    scene.engine.frame(frame);
    EXPECT_EQ(engine::input::wheelNotches(), 1.5f);
    engine::input::wheel(-2);
    scene.engine.frame(frame);
    EXPECT_EQ(engine::input::wheelNotches(), -2);
    scene.engine.frame(frame);
    EXPECT_EQ(engine::input::wheelNotches(), 0);
}

TEST(Contacts, ANewContactIsReportedOnceToBothSides) {
    Scene scene;
    // Both boxes are one unit square, so at first there are two units of space between them.
    engine::Object& tile = scene.world("tile", {0, -3, 0});
    scene.world("Finish", {0, 0, 0});
    scene.engine.frame(frame);
    scene.log.clear();
    scene.engine.frame(frame);
    EXPECT_TRUE(scene.log.empty());
    // Now the boxes overlap by half a unit. The contact lasts for all three frames below but is
    // logged in one of them, once for each side, the tile first.
    tile.setLocalPosition({0, -0.5f, 0});
    for (int i = 0; i < 3; ++i)
        scene.engine.frame(frame);
    EXPECT_EQ(scene.log, (Log{"tile.onTriggerEnter Finish", "Finish.onTriggerEnter tile"}));
}

TEST(Contacts, ADisabledColliderMakesNoContact) {
    Scene scene;
    // The two boxes lie in the same place, so one disabled collider is enough to prevent the
    // contact.
    scene.world("tile", {0, 0, 0}).get<engine::BoxCollider>()->enabled = false;
    scene.world("Finish", {0, 0, 0});
    scene.engine.frame(frame);
    scene.log.clear();
    scene.engine.frame(frame);
    EXPECT_TRUE(scene.log.empty());
}

// A press as a backend queues it: a tap (its press and release), the back key, the hint key (a
// shortcut that presses its button).
enum class QueuedPress { Tap, Back, HintKey };

struct QueuedPressCase {
    const char* name;
    std::vector<QueuedPress> presses;  // all queued before one frame
};

std::ostream& operator<<(std::ostream& out, const QueuedPressCase& c) {
    return out << c.name;
}

// Writes the frame in which the back key is seen.
class BackKeyWatch : public engine::Script {
public:
    // Keeps a reference to the test's own list, which must live as long as frames are run.
    explicit BackKeyWatch(std::vector<std::string>& seen) : seen_(seen) {}
    void update() override {
        // Adds at most one line a frame, so two back keys handled in one frame would show up as a
        // missing line.
        if (engine::input::backKeyDown())
            seen_.push_back("frame " + std::to_string(engine::Engine::current().frameCount()) + ": back");
    }

private:
    std::vector<std::string>& seen_;
};

class QueuedPresses : public testing::TestWithParam<QueuedPressCase> {};

TEST_P(QueuedPresses, EachTakesAFrameOfItsOwnSoThatNoneIsLost) {
    Scene scene;
    std::vector<std::string> seen;
    engine::Object& button = scene.button("hint", {0, 0, 0});
    // Writes the frame of each click into the same list as the back key, so the list shows the
    // order across both kinds of press.
    button.get<engine::Button>()->addBinding([&seen] {
        seen.push_back("frame " + std::to_string(engine::Engine::current().frameCount()) + ": click");
    });
    button.add<BackKeyWatch>(seen);
    // The hint key clicks the same button as a tap does, so both are expected as "click".
    engine::focus::bindShortcut(engine::input::Key::Hint, "hint");
    scene.engine.frame(frame);
    // The number of the next frame, in which the first queued press should be handled.
    const std::uint64_t first = scene.engine.frameCount() + 1;

    const engine::Vec2 pixel = engine::worldToScreen({0, 0, 0});
    std::vector<std::string> expected;
    // Everything is queued here with no frame in between, as when several presses arrive during
    // one slow frame.
    for (const QueuedPress press : GetParam().presses) {
        switch (press) {
            case QueuedPress::Tap:
                engine::input::pointerDown(pixel);
                engine::input::pointerUp(pixel);
                break;
            case QueuedPress::Back:
                engine::input::backKey();
                break;
            case QueuedPress::HintKey:
                engine::input::keyDown(engine::input::Key::Hint);
                break;
        }
        // The size of the list so far is the press's place in the queue. With `first` at 2, a tap,
        // the back key and a tap give "frame 2: click", "frame 3: back" and "frame 4: click".
        expected.push_back("frame " + std::to_string(first + expected.size()) + ": " +
                           (press == QueuedPress::Back ? "back" : "click"));
    }
    // One frame more than there are presses, so that a press handled twice would add a line and
    // fail the comparison.
    for (std::size_t i = 0; i <= GetParam().presses.size(); ++i)
        scene.engine.frame(frame);
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(
        Input, QueuedPresses,
        testing::Values(QueuedPressCase{"TwoTaps", {QueuedPress::Tap, QueuedPress::Tap}},
                        QueuedPressCase{"TwoBackKeys", {QueuedPress::Back, QueuedPress::Back}},
                        QueuedPressCase{"TwoHintKeys", {QueuedPress::HintKey, QueuedPress::HintKey}},
                        QueuedPressCase{"ATapTheBackKeyAndATap",
                                        {QueuedPress::Tap, QueuedPress::Back, QueuedPress::Tap}}),
        test::rowName);

}  // namespace
