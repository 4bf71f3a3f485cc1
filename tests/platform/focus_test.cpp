// The focus: what it counts as pressable, where the direction keys take it, a press that is a tap,
// the ring that hides for a finger, and where the focus goes when panels come and go.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ads.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/focus.h"
#include "platform/input.h"
#include "tests/FrameTime.h"
#include "tests/TableNames.h"
#include "tests/platform/FocusWalk.h"
#include "tests/platform/Recorder.h"

namespace {

using engine::input::Key;
using test::frame;
using test::Log;

// A camera showing 18 × 32 units on the 1080 × 1920 reference screen: 60 pixels a unit.
struct FocusScene {
    Log log;  // outlives the engine, whose teardown still reports to it
    engine::Engine engine;
    // Button names in the order of their clicks, so a test can check which button was pressed as
    // well as how often.
    std::vector<std::string> clicked;
    // The names the focus listener was given, in order.
    std::vector<std::string> told;

    // orthographicSize is half the view's height: 1920 pixels over 2 × 16 units gives the 60
    // pixels a unit. The listener captures `this`, so a scene has to stay where it was built and
    // must not be copied or moved.
    FocusScene() {
        engine::createObject("camera").add<engine::Camera>().orthographicSize = 16;
        engine::focus::setListener(
                [this](const engine::Object*, const std::string& name) { told.push_back(name); });
    }

    // `at` is relative to `parent` when there is one. The picture keeps its default size of one
    // unit square, and the click binding holds its own copy of the name.
    engine::Object& button(const std::string& name, engine::Vec2 at, engine::Object* parent = nullptr) {
        engine::Object& object = engine::createObject(name, parent);
        object.setLocalPosition({at.x, at.y, 0});
        object.add<engine::Image>();
        object.add<engine::Button>().addBinding([this, name] { clicked.push_back(name); });
        return object;
    }
    // A pressable thing of the world, not of the interface: a collider with a script and no
    // picture. Updates are kept out of the log so that tests can compare it with the exact events
    // they expect.
    engine::Object& tile(const std::string& name, engine::Vec2 at) {
        engine::Object& object = engine::createObject(name);
        object.setLocalPosition({at.x, at.y, 0});
        object.add<engine::BoxCollider>();
        object.add<test::Recorder>(log, name).recordUpdates = false;
        return object;
    }
    // A screen-wide picture that takes presses: what a panel's veil is.
    engine::Object& veil(const std::string& name) {
        engine::Object& panel = engine::createObject(name);
        // Larger than the 18 × 32 units of the view, so it covers everything created before it.
        panel.add<engine::Image>().size = {40, 40};
        return panel;
    }
    // keyDown alone changes nothing that a test could see; the frame after it handles the key.
    // While the ring is hidden, the first key merely shows it, which is why many tests begin with
    // a Press that clicks nothing.
    void press(Key key) {
        engine::input::keyDown(key);
        engine.frame(frame);
    }
    // The press and the release are both queued at one pixel before the frame, which makes them a
    // tap.
    void tapAt(engine::Vec2 at) {
        const engine::Vec2 pixel = engine::worldToScreen({at.x, at.y, 0});
        engine::input::pointerDown(pixel);
        engine::input::pointerUp(pixel);
        engine.frame(frame);
    }
    std::string focused() const { return engine::focus::focusedName().value_or("<none>"); }
};

TEST(Focus, TheFirstKeyShowsTheRingOnTheTargetNearestTheMiddleWithoutPressingIt) {
    FocusScene scene;
    scene.button("far", {-6, 5});
    // About 1.4 units from the middle of the view, against 7.8 for "far".
    scene.button("near", {1, -1});
    scene.engine.frame(frame);
    EXPECT_FALSE(engine::focus::ring());
    scene.press(Key::Press);
    EXPECT_EQ(scene.focused(), "near");
    EXPECT_TRUE(scene.clicked.empty());
    const engine::focus::Ring ring = *engine::focus::ring();
    EXPECT_EQ(ring.center, engine::worldToScreen({1, -1, 0}));
    EXPECT_EQ(ring.size, (engine::Vec2{60, 60})) << "the target's picture, one unit square";
    // The listener is called once for the one change of focus, and not again while the focus
    // stays.
    EXPECT_EQ(scene.told, std::vector<std::string>{"near"});
}

// The targets around the one in the middle: "Right" takes the next one of its row, never the nearer
// one of the row below it, and a direction with nothing in its cone leaves the focus where it is.
struct MoveCase {
    // `key` is pressed with the focus on "middle", and `lands` names the button that should have
    // the focus afterwards.
    const char* name;
    Key key;
    const char* lands;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
    return out << c.name;
}

class FocusMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(FocusMoves, TheKeyTakesTheFocusToTheNearestTargetWithinItsCone) {
    FocusScene scene;
    scene.button("middle", {0, 0});
    scene.button("rowRight", {3, 0});
    // For Right it lies 1.2 along and 1.3 across, so the farther "rowRight" wins although this one
    // is about 1.8 units away and that one 3.
    scene.button("belowRight", {1.2f, -1.3f});  // nearer, but more across than along
    scene.button("farUp", {-1, 6});
    // For Up it lies 2.5 along and 2 across, inside the cone and about 3.2 units away, so it beats
    // "farUp" at about 6.1.
    scene.button("nearUpRight", {2, 2.5f});
    scene.button("left", {-4, 0.5f});
    scene.engine.frame(frame);
    // Shows the ring on the button at the view's centre, so every case starts from the same place.
    scene.press(Key::Press);
    ASSERT_EQ(scene.focused(), "middle");
    scene.press(GetParam().key);
    EXPECT_EQ(scene.focused(), GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(Moves, FocusMoves,
                         testing::Values(MoveCase{"RightStaysInTheRow", Key::Right, "rowRight"},
                                         MoveCase{"UpTakesTheNearestWithinTheCone", Key::Up, "nearUpRight"},
                                         MoveCase{"LeftTakesTheOneSlightlyAbove", Key::Left, "left"},
                                         MoveCase{"DownTakesTheOneBelowItsSide", Key::Down, "belowRight"}),
                         test::rowName);

// A target every other one lies diagonal from is reached from its side, and a direction with no
// target on its side at all leaves the focus where it is.
TEST(Focus, ATargetOffEveryConeIsReachedFromItsSideAndNothingThereKeepsTheFocus) {
    FocusScene scene;
    scene.button("middle", {0, 0});
    scene.button("belowRight", {3, -3.2f});  // more down than right
    scene.engine.frame(frame);
    scene.press(Key::Press);
    // The other button lies to the right and below, so neither of these directions has a target on
    // its side.
    for (Key key : {Key::Left, Key::Up}) {
        scene.press(key);
        EXPECT_EQ(scene.focused(), "middle");
    }
    // The button is 3 along and 3.2 across, just outside the cone, and is taken because no target
    // lies inside it. Left then finds the way back by the same rule.
    scene.press(Key::Right);
    EXPECT_EQ(scene.focused(), "belowRight");
    scene.press(Key::Left);
    EXPECT_EQ(scene.focused(), "middle");
}

// What stands to the right of the focused button is passed over unless a tap could press it now.
struct SkipCase {
    // `make` changes the button called "between", or puts something else in its place, before the
    // first frame. `pressable` tells whether the focus should stop there or go on to "beyond".
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get what they
    // need as arguments.
    void (*make)(FocusScene& scene, engine::Object& between);
    bool pressable;
};

std::ostream& operator<<(std::ostream& out, const SkipCase& c) {
    return out << c.name;
}

class FocusTargets : public testing::TestWithParam<SkipCase> {};

TEST_P(FocusTargets, OnlyWhatATapCouldPressNowIsATarget) {
    FocusScene scene;
    scene.button("start", {-6, 0});
    engine::Object& between = scene.button("between", {0, 0});
    scene.button("beyond", {6, 0});
    GetParam().make(scene, between);
    scene.engine.frame(frame);
    // The ring may first appear on any of the three, depending on what `make` did. A second Left
    // brings the focus to "start" from either of the others and leaves it there if it was there
    // already.
    scene.press(Key::Left);  // shows the ring
    scene.press(Key::Left);
    ASSERT_EQ(scene.focused(), "start");
    scene.press(Key::Right);
    EXPECT_EQ(scene.focused(), GetParam().pressable ? "between" : "beyond");
}

// Puts the button under a new group and returns the group, so that a case can add a CanvasGroup
// whose settings reach the button from above.
engine::Object& holder(FocusScene&, engine::Object& between) {
    engine::Object& group = engine::createObject("group");
    between.setParent(&group);
    return group;
}

INSTANTIATE_TEST_SUITE_P(
        Kinds, FocusTargets,
        testing::Values(SkipCase{"AnInteractableButton", [](FocusScene&, engine::Object&) {}, true},
                        SkipCase{"AButtonNotInteractable",
                                 [](FocusScene&, engine::Object& b) {
                                     b.get<engine::Button>()->interactable = false;
                                 },
                                 false},
                        SkipCase{"AButtonUnderAFaderNotInteractable",
                                 [](FocusScene& s, engine::Object& b) {
                                     // The button's own flag stays true; the group above it is
                                     // what refuses the press.
                                     holder(s, b).add<engine::CanvasGroup>().interactable = false;
                                 },
                                 false},
                        SkipCase{"AButtonUnderAFaderLettingTapsThrough",
                                 [](FocusScene& s, engine::Object& b) {
                                     // The button is still interactable, but a tap passes through
                                     // the group, so the focus must pass it over as well.
                                     holder(s, b).add<engine::CanvasGroup>().blocksRaycasts = false;
                                 },
                                 false},
                        SkipCase{"AHiddenButton", [](FocusScene&, engine::Object& b) { b.setActive(false); },
                                 false},
                        SkipCase{"AButtonBehindAPicture",
                                 [](FocusScene&, engine::Object&) {
                                     // Created after the button and in the same place, so it lies
                                     // on top and takes the tap.
                                     engine::Object& cover = engine::createObject("cover");
                                     cover.add<engine::Image>();
                                 },
                                 false},
                        SkipCase{"AButtonOutsideTheView",
                                 [](FocusScene&, engine::Object& b) {
                                     // The view ends 16 units above its middle, and a button one
                                     // unit high at 17 spans 16.5 to 17.5, wholly outside.
                                     b.setLocalPosition({0, 17, 0});
                                 },
                                 false},
                        SkipCase{"AFocusablePictureWithScripts",
                                 [](FocusScene& s, engine::Object& b) {
                                     // The button is hidden and a new object takes over its name,
                                     // so the test's last check works for this case unchanged.
                                     b.setActive(false);
                                     engine::Object& cell = engine::createObject("between");
                                     cell.add<engine::Image>();
                                     // There is no Button here: the picture counts as a target
                                     // with Focusable and a script to receive the tap.
                                     cell.add<engine::Focusable>();
                                     cell.add<test::Recorder>(s.log, "cell");
                                 },
                                 true},
                        SkipCase{"APlainPicture",
                                 [](FocusScene&, engine::Object& b) {
                                     b.setActive(false);
                                     engine::createObject("between").add<engine::Image>().raycastTarget =
                                             false;
                                 },
                                 false},
                        SkipCase{"AWorldTileWithAScript",
                                 [](FocusScene& s, engine::Object& b) {
                                     b.setActive(false);
                                     s.tile("between", {0, 0});
                                 },
                                 true},
                        SkipCase{"AWorldColliderWithoutAScript",
                                 [](FocusScene&, engine::Object& b) {
                                     b.setActive(false);
                                     // The collider can be hit, but there is no script on it to
                                     // receive the tap.
                                     engine::createObject("between").add<engine::BoxCollider>();
                                 },
                                 false},
                        SkipCase{"AWorldTileUnderAnInterfacePicture",
                                 [](FocusScene& s, engine::Object& b) {
                                     b.setActive(false);
                                     s.tile("between", {0, 0});
                                     // The interface is hit before the world, so a tap at the
                                     // tile's centre ends at this picture.
                                     engine::createObject("cover").add<engine::Image>();
                                 },
                                 false}),
        test::rowName);

// Five tiles as the five of a die, a board's cells apart: the middle one's neighbours all stand
// diagonal from it and each has another corner straight ahead of it, yet the keys reach the middle.
TEST(Focus, ATileWhoseNeighboursAreAllDiagonalIsReachedByTheKeys) {
    FocusScene scene;
    // From "topLeft" the middle tile lies 0.95 across and 1.03 down, about 1.4 units away, while
    // "bottomLeft" is straight down at 2.06.
    const engine::Vec2 cell{0.95f, 1.03f};
    std::set<std::string> tiles;
    // The first element spells out std::tuple, and the braced ones after it take its type.
    for (const auto& [name, column, row] : {std::tuple{"topLeft", -1, 1},
                                            {"topRight", 1, 1},
                                            {"middle", 0, 0},
                                            {"bottomLeft", -1, -1},
                                            {"bottomRight", 1, -1}}) {
        // Adding 3 moves the whole die off the view's centre. The ring then first appears on
        // "bottomLeft", at about (2.05, 1.97), and the middle tile has to be reached by keys. The
        // pictures are 0.05 smaller than a cell each way, so they do not overlap.
        scene.button(name, {cell.x * static_cast<float>(column) + 3, cell.y * static_cast<float>(row) + 3})
                .get<engine::Image>()
                ->size = {0.9f, 0.98f};
        tiles.insert(name);
    }
    scene.engine.frame(frame);
    scene.press(Key::Press);
    ASSERT_NE(scene.focused(), "middle");
    // The walk presses its keys through this lambda, and the names it reached must be exactly the
    // five tiles.
    EXPECT_EQ(test::FocusWalk([&scene](Key key) { scene.press(key); }).reached(), tiles);
}

TEST(Focus, APressIsATapAtTheTargetsCentre) {
    FocusScene scene;
    scene.button("button", {0, 0});
    scene.tile("tile", {0, -5});
    scene.engine.frame(frame);
    scene.press(Key::Press);
    // The Press before this one showed the ring and clicked nothing; this one is the tap.
    scene.press(Key::Press);
    EXPECT_EQ(scene.clicked, std::vector<std::string>{"button"});
    scene.press(Key::Down);
    // Cleared so that the comparison below sees what the next Press causes and nothing from
    // before.
    scene.log.clear();
    scene.press(Key::Press);
    EXPECT_EQ(scene.log, Log{"tile.onTap"});
}

TEST(Focus, AFingerHidesTheRingAndTheNextKeyShowsItWhereItWasWithoutMoving) {
    FocusScene scene;
    scene.button("left", {-3, 0});
    scene.button("right", {3, 0});
    scene.engine.frame(frame);
    // Both buttons are equally far from the middle, so where the ring first appears is left open;
    // the Right after it ends on "right" from either.
    scene.press(Key::Left);
    scene.press(Key::Right);
    ASSERT_EQ(scene.focused(), "right");
    // The finger presses the other button, so the clicks tell whether the tap or the remembered
    // focus was acted on.
    scene.tapAt({-3, 0});
    EXPECT_FALSE(engine::focus::ring());
    EXPECT_EQ(scene.focused(), "<none>");
    EXPECT_EQ(scene.clicked, std::vector<std::string>{"left"});
    // "left" does lie in this direction, but the key is spent on showing the ring again, so the
    // focus is still on "right".
    scene.press(Key::Left);
    EXPECT_EQ(scene.focused(), "right");
    scene.press(Key::Press);
    EXPECT_EQ(scene.clicked, (std::vector<std::string>{"left", "right"}));
}

TEST(Focus, ATargetThatGoesHandsTheFocusToTheNearestOfTheOthers) {
    FocusScene scene;
    engine::Object& taken = scene.button("taken", {0, 0});
    scene.button("far", {-6, 0});
    scene.button("near", {2, 1});
    scene.engine.frame(frame);
    scene.press(Key::Press);
    ASSERT_EQ(scene.focused(), "taken");
    taken.get<engine::Button>()->interactable = false;
    // No key is pressed: the frame itself finds that the focused button can no longer be pressed.
    // "near" is about 2.2 units from it and "far" is 6.
    scene.engine.frame(frame);
    EXPECT_EQ(scene.focused(), "near");
}

// A panel over everything takes the focus to its FocusFirst button, keeps it there while the panel
// shows, and gives it back to what had it when the panel goes.
TEST(Focus, APanelTakesTheFocusAndGivesItBackWhenItCloses) {
    FocusScene scene;
    scene.button("pause", {-6, 12});
    engine::Object& board = scene.button("tile", {0, 0});
    // Created after "pause" and "tile", so it covers both. The two buttons made next are its
    // children and are shown and hidden with it.
    engine::Object& panel = scene.veil("panel");
    scene.button("home", {-2, -2}, &panel);
    scene.button("continue", {0, 2}, &panel).add<engine::FocusFirst>();
    // Hidden before the first frame, so that the focus can first settle on "tile" and there is
    // something to give back.
    panel.setActive(false);
    scene.engine.frame(frame);
    scene.press(Key::Press);
    ASSERT_EQ(scene.focused(), "tile");
    panel.setActive(true);
    scene.engine.frame(frame);
    EXPECT_EQ(scene.focused(), "continue");
    scene.press(Key::Down);
    EXPECT_EQ(scene.focused(), "home");
    // The keys push towards what lies behind as well: from "continue", "pause" is 10 up and 6
    // across, inside the cone for Up, and would be taken if the panel did not cover it.
    for (Key key : {Key::Up, Key::Up, Key::Left, Key::Right, Key::Up}) {
        scene.press(key);
        EXPECT_TRUE(scene.focused() == "continue" || scene.focused() == "home")
                << scene.focused() << ": nothing behind the panel is a target";
    }
    panel.setActive(false);
    // The focus returns to "tile" in the first frame without the panel, with no key pressed.
    scene.engine.frame(frame);
    EXPECT_EQ(scene.focused(), "tile");
    EXPECT_TRUE(board.activeInHierarchy());
}

// A card sliding in from above the view: until a key moves the focus, the card's FocusFirst button
// takes it as soon as it comes into the view, though another of its buttons came first.
TEST(Focus, ACardSlidingInGetsTheFocusOnItsFirstButtonOnceItArrives) {
    FocusScene scene;
    engine::Object& tile = scene.button("tile", {0, 0});
    engine::Object& panel = scene.veil("panel");
    engine::Object& card = engine::createObject("card", &panel);
    scene.button("lower", {0, -3}, &card);
    scene.button("upper", {0, 3}, &card).add<engine::FocusFirst>();
    // At 30 units up, even the lower button stands at 27, far above the view's edge at 16.
    card.setLocalPosition({0, 30, 0});
    panel.setActive(false);
    scene.engine.frame(frame);
    scene.press(Key::Press);
    // The focused button stops being a target in the same frame as the panel appears, while both
    // of the card's buttons are still out of view.
    tile.get<engine::Button>()->interactable = false;
    panel.setActive(true);
    for (float y = 30; y >= 0; y -= 2) {
        card.setLocalPosition({0, y, 0});
        scene.engine.frame(frame);
        // True for y = 14 alone: "lower" is then at 11, in the view, and "upper" at 17, still
        // outside. At y = 12 "upper" has come down to 15 and can take the focus.
        if (y < 16 && y > 12) {
            EXPECT_EQ(scene.focused(), "lower") << "only the lower button is in the view at " << y;
        }
    }
    EXPECT_EQ(scene.focused(), "upper");
}

TEST(Focus, AShortcutPressesItsButtonWhereverTheFocusIsAndOnlyWhileItCanBePressed) {
    FocusScene scene;
    // The shortcut is bound to a name before a button of that name exists, so the button is looked
    // up when the key is pressed.
    engine::focus::bindShortcut(Key::Pause, "pause");
    scene.button("pause", {-6, 12});
    scene.button("tile", {0, 0});
    scene.engine.frame(frame);
    scene.press(Key::Pause);
    EXPECT_EQ(scene.clicked, std::vector<std::string>{"pause"});
    EXPECT_FALSE(engine::focus::ring()) << "a shortcut does not show the ring";
    scene.press(Key::Press);
    // The ring now stands on "tile", and the shortcut clicks "pause" without moving it.
    scene.press(Key::Pause);
    EXPECT_EQ(scene.focused(), "tile");
    scene.veil("panel");
    // The panel covers "pause", so this key clicks nothing, and Hint has no button bound to it in
    // this test. That leaves the two clicks from before.
    scene.press(Key::Pause);
    scene.press(Key::Hint);
    EXPECT_EQ(scene.clicked, (std::vector<std::string>{"pause", "pause"}));
}

TEST(Focus, WhileAnAdvertCoversTheScreenItsCloseButtonTakesTheFocusOnceItShows) {
    FocusScene scene;
    scene.button("tile", {0, 0});
    std::unique_ptr<engine::ads::Interstitial> advert = engine::ads::createInterstitial("house-advert");
    int closed = 0;
    advert->onClosed = [&closed] { ++closed; };
    advert->load();
    // The advert is given these frames to load before it is shown.
    for (int i = 0; i < 70; ++i)
        scene.engine.frame(frame);
    scene.press(Key::Press);
    ASSERT_EQ(scene.focused(), "tile");
    advert->show();
    scene.engine.frame(frame);
    // The advert takes the focus at once, on the one of its buttons that is already there.
    EXPECT_EQ(scene.focused(), "AdvertPlay") << "the close button waits a moment";
    for (int i = 0; i < 125; ++i)
        scene.engine.frame(frame);
    // The focus has moved here from "AdvertPlay" without a key, as soon as the close button could
    // be pressed.
    EXPECT_EQ(scene.focused(), "AdvertClose");
    scene.press(Key::Press);
    scene.engine.frame(frame);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(scene.focused(), "tile");
    // The first Press showed the ring and the second went to the advert, so "tile" got the focus
    // back without a click.
    EXPECT_TRUE(scene.clicked.empty());
}

}  // namespace
