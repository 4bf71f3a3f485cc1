// Scene objects: lifecycle order, scene loads, the single-instance rule, weak references, tags,
// changes of the tree during a walk, world placements and their cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/objects.h"
#include "platform/scenes.h"
#include "tests/FrameTime.h"
#include "tests/platform/Recorder.h"

namespace {

using test::Log;
using test::Recorder;

using test::frame;

// The log shows the whole order: both objects are built before either awake runs, each script gets
// onEnable right after its own awake, and every start comes before the first update.
TEST(Lifecycle, AwakeRunsAfterTheWholeSceneIsBuiltThenStartBeforeTheFirstUpdate) {
    Log log;  // outlives the engine, whose teardown still reports to it
    engine::Engine engine;
    engine::registerScene("First", [&] {
        engine::createObject("a").add<Recorder>(log, "a");
        log.push_back("built a");
        engine::createObject("b").add<Recorder>(log, "b");
        log.push_back("built b");
    });
    engine::registerScene("Second", [&] { engine::createObject("c").add<Recorder>(log, "c"); });
    ASSERT_TRUE(engine.startWith("First"));
    engine.frame(frame);
    // The load is only a request here. The next frame still updates a and b, then disables and
    // destroys them and wakes c, which is why "requested" stands before their last updates in the
    // expected log.
    engine::loadScene("Second");
    log.push_back("requested");
    engine.frame(frame);
    log.push_back("loaded");
    engine.frame(frame);

    // The scripts go one at a time: a is disabled and destroyed before b is disabled. "loaded"
    // stands between c.onEnable and c.start because a script woken by a scene load starts only in
    // the frame after it.
    Log expected{"built a",    "built b",     "a.awake",     "a.onEnable",  "b.awake",     "b.onEnable",
                 "a.start",    "b.start",     "a.update",    "b.update",    "requested",   "a.update",
                 "b.update",   "a.onDisable", "a.onDestroy", "b.onDisable", "b.onDestroy", "c.awake",
                 "c.onEnable", "loaded",      "c.start",     "c.update"};
    EXPECT_EQ(log, expected);
}

TEST(Lifecycle, AnObjectBuiltHiddenWakesWhenFirstShownAndHidingDisablesIt) {
    Log log;  // outlives the engine, whose teardown still reports to it
    engine::Engine engine;
    engine::Object& panel = engine::createObject("panel");
    // The panel must be hidden before the child is added, so that the recorder arrives under an
    // inactive parent and its awake is held back.
    panel.setActive(false);
    auto& recorder = engine::createObject("child", &panel).add<Recorder>(log, "child");
    // Without this the frame after the panel is shown would add update entries to the expected
    // list.
    recorder.recordUpdates = false;
    engine.frame(frame);
    EXPECT_TRUE(log.empty());

    panel.setActive(true);
    engine.frame(frame);
    // No frame runs between these calls and the check, so onDisable and onEnable have to come
    // straight from setActive. Awake and start do not come a second time.
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(log,
              (Log{"child.awake", "child.onEnable", "child.start", "child.onDisable", "child.onEnable"}));
}

TEST(Lifecycle, ADisabledScriptGetsNoUpdateButKeepsItsObject) {
    Log log;  // outlives the engine, whose teardown still reports to it
    engine::Engine engine;
    auto& recorder = engine::createObject("a").add<Recorder>(log, "a");
    engine.frame(frame);
    recorder.setEnabled(false);
    // Clearing after the script is disabled drops the entries logged so far, leaving only what the
    // next frame adds.
    log.clear();
    engine.frame(frame);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(recorder.object().activeInHierarchy());
}

// A script whose object is shown late starts late, yet updates in its place by creation order; one
// removed before it ever started never starts.
TEST(Lifecycle, ScriptsUpdateInCreationOrderWhenOneStartsLate) {
    Log log;  // outlives the engine, whose teardown still reports to it
    engine::Engine engine;
    engine::Object& panel = engine::createObject("panel");
    panel.setActive(false);
    engine::createObject("early", &panel).add<Recorder>(log, "early");
    // This object stays hidden through a whole frame with its script still waiting to start, then
    // is destroyed. Its entry among the waiting scripts must go with it, or a later frame would
    // reach a removed script.
    engine::Object& gone = engine::createObject("gone");
    gone.setActive(false);
    gone.add<Recorder>(log, "gone");
    engine::createObject("late").add<Recorder>(log, "late");
    engine.frame(frame);
    engine::destroy(gone);
    engine.frame(frame);
    log.clear();

    // By now "late" has been updating for two frames, but "early" was created first. The first
    // frame therefore wakes and starts "early" and updates it ahead of "late", and the second
    // frame holds the two updates alone.
    panel.setActive(true);
    engine.frame(frame);
    engine.frame(frame);
    EXPECT_EQ(log, (Log{"early.awake", "early.onEnable", "early.start", "early.update", "late.update",
                        "early.update", "late.update"}));
}

// Each copy claims the shared reference as it wakes. The first claim holds, and a copy that wakes
// while it is held is the one to go.
class Player : public engine::Script {
public:
    static engine::Ref<Player> instance;
    void awake() override { engine::claimSingleInstance(instance, *this); }
};
engine::Ref<Player> Player::instance;

TEST(SingleInstance, TheFirstPlayerSurvivesReloadsAndLaterCopiesDestroyThemselves) {
    engine::Engine engine;
    // The static reference outlives any single engine, so it is emptied here to keep an earlier
    // claim in the same process from counting.
    Player::instance = {};
    engine::registerScene("Home", [] { engine::createObject("Player").add<Player>(); });
    ASSERT_TRUE(engine.startWith("Home"));
    // The address is kept only to compare identity after the reloads; it is never followed.
    Player* first = Player::instance.get();
    ASSERT_NE(first, nullptr);

    // The first frame of each round carries out the load, which wakes another Player. The second
    // gives that copy time to be removed before the roots are counted.
    for (int load = 0; load < 2; ++load) {
        engine::loadScene("Home");
        engine.frame(frame);
        engine.frame(frame);
        EXPECT_EQ(Player::instance.get(), first);
        int players = 0;
        // Checking the reference alone would miss a copy that failed to destroy itself, so the
        // roots holding a Player are counted too.
        for (engine::Object* root : engine.roots())
            players += root->get<Player>() ? 1 : 0;
        EXPECT_EQ(players, 1);
    }
}

TEST(Ref, ARefTurnsFalseWhenItsObjectIsRemovedAtTheEndOfTheFrame) {
    engine::Engine engine;
    engine::Object& object = engine::createObject("tile");
    auto& child = engine::createObject("picture", &object);
    engine::Ref<engine::Object> ref(object);
    engine::Ref<engine::Object> childRef(child);
    engine::destroy(object);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(object.isDestroying());
    // Removal happens inside this frame. From here on the plain references object and child must
    // not be used; only the Refs may be asked.
    engine.frame(frame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef) << "children go with their parent";
}

TEST(Ref, ADelayedDestroyWaitsForGameTime) {
    engine::Engine engine;
    engine::Ref<engine::Object> ref(engine::createObject("tile"));
    engine::destroy(*ref, 0.5f);
    // The delay must not be over after 29 frames but must be after 30, which fits frames of a
    // sixtieth of a second: 29/60 is about 0.483 and 30/60 is 0.5.
    for (int i = 0; i < 29; ++i)
        engine.frame(frame);
    EXPECT_TRUE(ref);
    engine.frame(frame);
    EXPECT_FALSE(ref);
}

TEST(Ref, AStaleRefNeverMatchesANewObjectInTheSameSlot) {
    engine::Engine engine;
    engine::Ref<engine::Object> old(engine::createObject("old"));
    engine::destroy(*old);
    engine.frame(frame);
    // The new object may take over the storage the old one left. The reference has to stay false
    // even then, so it cannot rely on the address alone.
    engine::createObject("new");
    EXPECT_FALSE(old);
}

TEST(Tags, FindAllWithTagListsOnlyShownObjectsInHierarchyOrder) {
    engine::Engine engine;
    engine::Object& a = engine::createObject("a");
    a.setTag("Unit");
    engine::Object& hidden = engine::createObject("hidden");
    hidden.setTag("Unit");
    hidden.setActive(false);
    // Being a child of a, this object is found only if the search goes below the roots.
    engine::Object& b = engine::createObject("b", &a);
    b.setTag("Unit");
    engine::createObject("c").setTag("Player");
    auto found = engine::findAllWithTag("Unit");
    EXPECT_EQ(found, (std::vector<engine::Object*>{&a, &b}));
}

// A visitor that changes the list being walked would step through freed or shifted storage.
TEST(TreeWalk, CreatingOrReparentingInsideAWalkIsRefusedWithTheFixAndDestroyingIsSafe) {
    engine::Engine engine;
    engine::Object& panel = engine::createObject("panel");
    engine::Object& tile = engine::createObject("tile", &panel);
    engine::Object& other = engine::createObject("other");
    // Runs the change from inside a visitor and returns the text of the logic_error it raises. The
    // exception leaves the walk at the first object visited, so the change is tried once.
    auto refusal = [&](const std::function<void()>& change) {
        try {
            engine.walk([&](engine::Object&) {
                change();
                return true;
            });
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        // This text contains neither expected message, so a change that is let through fails the
        // check.
        return std::string("no error");
    };
    EXPECT_THAT(refusal([&] { engine::createObject("spawned", &panel); }),
                testing::HasSubstr("cannot create an object while the engine walks its tree"));
    EXPECT_THAT(refusal([&] { tile.setParent(&other); }),
                testing::HasSubstr("collect the objects during the walk and re-parent after it returns"));
    // The refusal must come before anything is altered: tile still has its old parent.
    EXPECT_EQ(tile.parent(), &panel);

    // Destroying only marks the tile, so the list being walked keeps its shape until the frame
    // ends.
    engine.walk([&](engine::Object& object) {
        if (&object == &tile)
            engine::destroy(tile);
        return true;
    });
    // Creating works again here, so the ban must be lifted both when a walk returns and when an
    // exception cuts it short.
    engine::createObject("after the walk", &panel);
    engine.frame(frame);
    // The tile is gone and "after the walk" is the one child left. A refused "spawned" that had
    // still been attached would make it two.
    EXPECT_EQ(panel.children().size(), 1u);
}

TEST(Scenes, AnUnknownSceneNamesTheRegisteredOnesAndWhereToRegister) {
    engine::Engine engine;
    engine::registerScene("Home", [] {});
    // Registered after Home yet listed before it in the message, so the names come out sorted.
    engine::registerScene("GameClassic", [] {});
    EXPECT_FALSE(engine.startWith("Nowhere"));
    EXPECT_EQ(engine.unknownSceneMessage("Nowhere"),
              "unknown scene: Nowhere (registered: GameClassic, Home; a scene is registered with "
              "engine::registerScene, the game's in game::registerGameContent)");
}

TEST(Transform, WorldPositionFollowsParentsScaleAndRotation) {
    engine::Engine engine;
    engine::Object& parent = engine::createObject("parent");
    parent.setLocalPosition({1, 2, 0});
    parent.setLocalScale({2, 2, 1});
    parent.setLocalRotation(90);
    engine::Object& child = engine::createObject("child", &parent);
    child.setLocalPosition({1, 0, 0});
    // The parent's scale applies first, then its rotation, then its position: (1, 0) doubles to
    // (2, 0), turns by 90 degrees to (0, 2), and moves by (1, 2) to (1, 4).
    engine::Vec3 world = child.position();
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 4, 1e-5);
    // Setting a world position undoes the same steps in reverse: (5, 2) less (1, 2) is (4, 0),
    // turned back it is (0, -4), and halved it is (0, -2).
    child.setPosition({5, 2, 0});
    EXPECT_NEAR(child.local().position.x, 0, 1e-5);
    EXPECT_NEAR(child.local().position.y, -2, 1e-5);
}

TEST(Transform, ReparentingKeepsEitherTheLocalOrTheWorldPosition) {
    engine::Engine engine;
    engine::Object& from = engine::createObject("from");
    from.setLocalPosition({3, 1, 0});
    engine::Object& to = engine::createObject("to");
    to.setLocalPosition({-2, 5, 0});
    to.setLocalScale({2, 2, 1});
    engine::Object& kept = engine::createObject("kept", &from);
    engine::Object& moved = engine::createObject("moved", &from);
    kept.setLocalPosition({1, 1, 0});
    moved.setLocalPosition({1, 1, 0});

    // The local (1, 1) is kept and read under the new parent: doubled to (2, 2) and moved by (-2,
    // 5), it lands at (0, 7).
    kept.setParent(&to);
    // The world position (3 + 1, 1 + 1) = (4, 2) is kept instead, so the local one has to become
    // (3, -1.5) under the doubled parent.
    moved.setParentKeepingPosition(&to);

    EXPECT_NEAR(kept.position().x, 0, 1e-5);
    EXPECT_NEAR(kept.position().y, 7, 1e-5);
    EXPECT_NEAR(moved.position().x, 4, 1e-5);
    EXPECT_NEAR(moved.position().y, 2, 1e-5);
    EXPECT_EQ(moved.parent(), &to);
}

// World placements are cached: each case reads the grandchild's position first, so it is cached,
// then changes something above it; the position read after must follow.
TEST(Transform, ACachedWorldPositionFollowsEveryChangeAbove) {
    // The references point into the engine of the case being run and are valid only while that
    // engine lives.
    struct Family {
        engine::Object& root;
        engine::Object& child;
        engine::Object& other;  // a second root, at (0, 10)
    };
    struct Case {
        const char* change;
        std::function<void(Family&)> apply;
        engine::Vec3 grandchild;
    };
    const Case cases[] = {
            {"the root moves",
             [](Family& f) {
                 f.root.setLocalPosition({5, 0, 0});
             },
             {6, 1, 0}},
            {"the root moves twice, the child read between",
             [](Family& f) {
                 // Reading the child between the moves refreshes the child but not the grandchild.
                 // The second move must still reach the grandchild, past a child that is fresh
                 // again: 7 + 1 + 0 = 8.
                 f.root.setLocalPosition({5, 0, 0});
                 (void)f.child.position();
                 f.root.setLocalPosition({7, 0, 0});
             },
             {8, 1, 0}},
            {"the root grows",
             [](Family& f) {
                 // The root stays at (1, 0) while everything below it doubles: the child goes to 1
                 // + 2 = 3 and the grandchild to 2 above it.
                 f.root.setLocalScale({2, 2, 1});
             },
             {3, 2, 0}},
            {"the child turns", [](Family& f) { f.child.setLocalRotation(90); }, {1, 0, 0}},
            {"the child is placed in the world",
             [](Family& f) {
                 f.child.setPosition({0, 0, 0});
             },
             {0, 1, 0}},
            {"the child moves to another parent", [](Family& f) { f.child.setParent(&f.other); }, {1, 11, 0}},
            {"the child moves to another parent in place, which then moves",
             [](Family& f) {
                 // The child keeps its world place (2, 0), which is (2, -10) below other. When
                 // other moves to x = 5 the child goes to (7, 0) and the grandchild to (7, 1).
                 f.child.setParentKeepingPosition(&f.other);
                 f.other.setLocalPosition({5, 10, 0});
             },
             {7, 1, 0}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh engine and family, so one change cannot carry over into the next.
        engine::Engine engine;
        engine::Object& root = engine::createObject("root");
        root.setLocalPosition({1, 0, 0});
        engine::Object& child = engine::createObject("child", &root);
        child.setLocalPosition({1, 0, 0});
        engine::Object& grandchild = engine::createObject("grandchild", &child);
        grandchild.setLocalPosition({0, 1, 0});
        engine::Object& other = engine::createObject("other");
        other.setLocalPosition({0, 10, 0});
        // Whole numbers without rotation allow an exact comparison here; the cases that turn
        // something need the tolerance below.
        ASSERT_EQ(grandchild.position(), (engine::Vec3{2, 1, 0}));

        Family family{root, child, other};
        c.apply(family);

        const engine::Vec3 world = grandchild.position();
        EXPECT_NEAR(world.x, c.grandchild.x, 1e-5) << c.change;
        EXPECT_NEAR(world.y, c.grandchild.y, 1e-5) << c.change;
        EXPECT_NEAR(world.z, c.grandchild.z, 1e-5) << c.change;
    }
}

}  // namespace
