// Tweens: end values of every kind, delays, eases, pausing, stopping, hidden and gone targets,
// turning, chaining and paths.
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/objects.h"
#include "platform/timing.h"

namespace engine::tween {
namespace {

// Absolute slack for values that pass through interpolation or a parent's transform. Tests use
// exact equality instead where a tween must land on the very number it was given.
constexpr float tolerance = 1e-4f;

void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The inner fmod leaves a value between -360 and 360 with the sign of its input, so a full turn is
// added before the outer one brings it into 0 up to 360. For -45 that is 315, then 675 taken back
// to 315.
float normalizedDegrees(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

// GoogleTest builds a new fixture for each test, so each body starts with its own engine. Tweens
// advance only when play() runs a frame, which makes every elapsed time in these tests the sum of
// the play() calls.
class TweenTest : public ::testing::Test {
protected:
    // One frame of game time; a single long frame keeps the arithmetic exact.
    void play(float seconds) { engine.frame(seconds); }

    Engine engine;
};

TEST_F(TweenTest, EachKindEndsOnItsValueAndLeavesTheRestAlone) {
    // The target sits under a moved, turned and scaled parent, so world values go through it.
    Object& parent = createObject("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalRotation(90);
    parent.setLocalScale({2, 2, 1});
    Object& target = createObject("target", &parent);
    target.setLocalPosition({1, 1, 1});
    auto& group = target.add<CanvasGroup>();
    auto& image = target.add<Image>();
    auto& sprite = target.add<SpriteRenderer>();
    // Read back from the object, not written out as numbers, since it results from the parent's
    // move, turn and scale. The moveX and moveY rows need it to show that the other two
    // coordinates stay put.
    const Vec3 startWorld = target.position();
    const Color red{1, 0, 0, 0.5f};

    // Starting and checking are separate functions so that the loop can play frames and count
    // tweens between them.
    struct Case {
        std::string kind;
        std::function<void()> start;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
            {"move",
             [&] {
                 move(target, {1, 2, 3}, 0.3f);
             },
             [&] {
                 expectNear(target.position(), {1, 2, 3}, "move");
             }},
            {"moveX", [&] { moveX(target, -4, 0.3f); },
             [&] {
                 expectNear(target.position(), {-4, startWorld.y, startWorld.z}, "moveX");
             }},
            {"moveY", [&] { moveY(target, 7, 0.3f); },
             [&] {
                 expectNear(target.position(), {startWorld.x, 7, startWorld.z}, "moveY");
             }},
            {"movePath",
             [&] {
                 movePath(target, {{0, 0, 0}, {5, 5, 5}}, 0.3f);
             },
             [&] {
                 expectNear(target.position(), {5, 5, 5}, "movePath");
             }},
            {"rotate", [&] { rotate(target, 120, 0.3f); },
             [&] {
                 // World rotation is the tween's goal. With the parent turned by 90, reaching 120
                 // in the world leaves 30 as the local rotation.
                 EXPECT_NEAR(target.rotation(), 120, tolerance);
                 EXPECT_NEAR(target.local().rotation, 30, tolerance);
             }},
            {"scale",
             [&] {
                 scale(target, {1.3f, 1.3f, 1.3f}, 0.3f);
             },
             [&] {
                 expectNear(target.local().scale, {1.3f, 1.3f, 1.3f}, "scale");
             }},
            {"fade", [&] { fade(group, 0.6f, 0.3f); }, [&] { EXPECT_FLOAT_EQ(group.alpha, 0.6f); }},
            {"image color", [&] { color(image, red, 0.3f); }, [&] { EXPECT_EQ(image.color, red); }},
            {"sprite color", [&] { color(sprite, red, 0.3f); }, [&] { EXPECT_EQ(sprite.color, red); }},
            {"fill", [&] { fill(image, 0.25f, 0.3f); }, [&] { EXPECT_FLOAT_EQ(image.fillAmount, 0.25f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Position is the one value several rows share, so it goes back to the start before each.
        // Rotation, scale and colours carry over, which is harmless because no later row depends
        // on them.
        target.setPosition(startWorld);
        c.start();
        // Two frames of 0.2 s straddle the 0.3 s duration: after the first the tween must still
        // count as active, and the second overshoots to 0.4 s, so the value has to stop at its
        // goal.
        play(0.2f);
        EXPECT_EQ(activeCount(), 1);
        play(0.2f);
        c.check();
        EXPECT_EQ(activeCount(), 0);
    }
}

TEST_F(TweenTest, MovesAlongXAndAlongYAtOnceBothTakeEffect) {
    Object& tile = createObject("tile");
    moveX(tile, 4, 1).ease(Ease::Linear);
    // Half as long as the x tween, so a quarter second is half its way: y is -1 while x is 1. If
    // either tween wrote the whole position, it would undo the other's axis.
    moveY(tile, -2, 0.5f).ease(Ease::Linear);

    play(0.25f);
    expectNear(tile.position(), {1, -1, 0}, "a quarter");
    play(0.75f);
    expectNear(tile.position(), {4, -2, 0}, "the end");
}

TEST_F(TweenTest, ADelayedTweenWaitsThenStartsFromWhereTheObjectIsThen) {
    Object& tile = createObject("tile");
    moveX(tile, 10, 1).delay(0.5f).ease(Ease::Linear);

    play(0.4f);
    EXPECT_EQ(tile.position().x, 0);
    // Moved with 0.1 s of the delay left. The start value must be taken when the delay ends: half
    // way from 4 to 10 is 7, whereas a start captured at creation would give 5.
    tile.setPosition({4, 0, 0});
    play(0.1f);
    EXPECT_EQ(tile.position().x, 4);
    play(0.5f);
    EXPECT_NEAR(tile.position().x, 7, tolerance);
}

TEST_F(TweenTest, HalfWayThroughEachEaseGivesItsKnownValue) {
    struct Case {
        Ease ease;
        float halfWay;
    };
    // OutBack overshoots: at half time it is 1 - 2.70158/8 + 1.70158/4 = 1.0876975, so the fill
    // must be allowed past 1 on its way. Each round uses a new bar, as the previous bar's tween is
    // still only half done.
    for (const Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f}, Case{Ease::InQuad, 0.25f},
                         Case{Ease::InOutQuad, 0.5f}, Case{Ease::OutBack, 1.0876975f}}) {
        Image& bar = createObject("bar").add<Image>();
        bar.fillAmount = 0;
        fill(bar, 1, 1).ease(c.ease);
        play(0.5f);
        EXPECT_NEAR(bar.fillAmount, c.halfWay, tolerance) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenTest, TweensWithoutAnEaseUseTheDefaultOutQuadOrTheOneSet) {
    Image& first = createObject("first").add<Image>();
    fill(first, 0, 1);
    play(0.5f);
    // A new image starts full, so fading the fill to 0 with OutQuad has covered 0.75 of the way
    // and leaves 0.25. Linear would leave 0.5, as the second half expects.
    EXPECT_NEAR(first.fillAmount, 0.25f, tolerance);

    setDefaultEase(Ease::Linear);
    Image& second = createObject("second").add<Image>();
    fill(second, 0, 1);
    play(0.5f);
    EXPECT_NEAR(second.fillAmount, 0.5f, tolerance);
}

TEST_F(TweenTest, PausingAnObjectFreezesItsOwnAndItsComponentsTweensOnly) {
    Object& paused = createObject("paused");
    auto& group = paused.add<CanvasGroup>();
    Object& other = createObject("other");
    moveX(paused, 10, 1).ease(Ease::Linear);
    fade(group, 0, 1).ease(Ease::Linear);
    moveX(other, 10, 1).ease(Ease::Linear);
    play(0.25f);

    // Pausing by object must also reach the fade, whose target is the CanvasGroup component and
    // not the object itself.
    pause(paused);
    play(0.25f);
    EXPECT_NEAR(paused.position().x, 2.5f, tolerance);
    EXPECT_NEAR(group.alpha, 0.75f, tolerance);
    EXPECT_NEAR(other.position().x, 5, tolerance);
    // Paused tweens still count as active.
    EXPECT_EQ(activeCount(), 3);
}

TEST_F(TweenTest, PauseAllFreezesEveryRunningTweenButNotOnesStartedAfter) {
    Object& tile = createObject("tile");
    moveX(tile, 10, 1).ease(Ease::Linear);
    play(0.25f);

    pauseAll();
    // Started after pauseAll(), so it runs to its end during the long frame, and the one tween
    // left in the count is the frozen moveX.
    moveY(tile, 4, 1).ease(Ease::Linear);
    play(10);
    EXPECT_NEAR(tile.position().x, 2.5f, tolerance);
    EXPECT_EQ(tile.position().y, 4);
    EXPECT_EQ(activeCount(), 1);
}

TEST_F(TweenTest, TweensOfADestroyedObjectEndQuietlyPausedOnesToo) {
    Object& tile = createObject("tile");
    auto& image = tile.add<Image>();
    move(tile, {5, 5, 0}, 1);
    color(image, Color{0, 0, 0, 0}, 1);
    Object& frozen = createObject("frozen");
    scale(frozen, {0, 0, 0}, 1);
    play(0.25f);
    // A paused tween can't finish by running out its time, so the final count of 0 shows that
    // losing its target is enough to end it.
    pause(frozen);

    destroy(tile);
    destroy(frozen);
    play(0.25f);
    play(0.25f);
    EXPECT_EQ(activeCount(), 0);
}

TEST_F(TweenTest, AStoppedTweenStaysWhereItWasAndTheOthersRunOn) {
    Object& tile = createObject("tile");
    Tween across = moveX(tile, 10, 1).ease(Ease::Linear);
    moveY(tile, 4, 1).ease(Ease::Linear);
    Tween late = scale(tile, {2, 2, 2}, 1).delay(5);
    play(0.25f);

    across.stop();
    late.stop();
    // Checked before another frame is played: stopping takes effect in the count at once, for a
    // running tween and for one still in its delay.
    EXPECT_EQ(activeCount(), 1);
    play(0.25f);
    EXPECT_NEAR(tile.position().x, 2.5f, tolerance);
    EXPECT_NEAR(tile.position().y, 2, tolerance);
    play(10);
    expectNear(tile.local().scale, {1, 1, 1}, "a tween stopped before its delay never starts");
    EXPECT_EQ(activeCount(), 0);
    across.stop();  // a finished handle is ignored
}

TEST_F(TweenTest, ATweenRunsThroughItsDelayAndItsWayUntilItEndsIsStoppedOrLosesItsObject) {
    Object& tile = createObject("tile");
    Object& gone = createObject("gone");
    const Tween late = moveX(tile, 10, 1).delay(1);
    Tween stopped = moveY(tile, 4, 1);
    // Lasts 10 s, far beyond the 2 s played here, so only the loss of its object can end it.
    const Tween orphaned = moveY(gone, 4, 10);
    EXPECT_TRUE(late.running()) << "not yet stepped";
    play(0.5f);
    EXPECT_TRUE(late.running()) << "waiting out its delay";
    stopped.stop();
    EXPECT_FALSE(stopped.running());
    destroy(gone);
    // Total time is now 1.5 s: 1 s of delay and half of the 1 s move.
    play(1);
    EXPECT_TRUE(late.running()) << "half way";
    play(0.5f);
    EXPECT_FALSE(late.running()) << "at its end";
    EXPECT_FALSE(orphaned.running()) << "its object gone";
    EXPECT_FALSE(Tween(0).running()) << "no tween";
}

TEST_F(TweenTest, HidingAnObjectDoesNotPauseItsTweensSoItLandsWhereItWasSent) {
    Object& tile = createObject("tile");
    moveX(tile, 10, 1).ease(Ease::Linear);
    play(0.25f);

    tile.setActive(false);
    play(1);
    // Exact, as the 1.25 s played exceed the duration and the tween must set its goal itself, even
    // on an inactive object.
    EXPECT_EQ(tile.position().x, 10);
    EXPECT_EQ(activeCount(), 0);
}

TEST_F(TweenTest, RotationGoesTheShortWayOrTheWholeWayAsAsked) {
    struct Case {
        float from, to;
        RotateMode mode;
        float halfWay;
    };
    // Fast from 0 to 270 turns by -90, so half way is -45; from 350 to 10 it turns by +20 and
    // passes 360, which is 0. FastBeyond360 covers the plain difference, two full turns for -720.
    for (const Case c :
         {Case{0, -720, RotateMode::FastBeyond360, -360}, Case{0, 270, RotateMode::FastBeyond360, 135},
          Case{0, 270, RotateMode::Fast, -45}, Case{350, 10, RotateMode::Fast, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Object& tile = createObject("tile");
        tile.setLocalRotation(c.from);
        rotate(tile, c.to, 1, c.mode).ease(Ease::Linear);
        play(0.5f);
        // Whole-way turns are compared raw, since normalizing would make -360 equal to 0 and hide
        // a tween that never turned. Short-way turns may cross 0 or 360, so only the direction
        // faced matters there.
        if (c.mode == RotateMode::FastBeyond360)
            EXPECT_NEAR(tile.rotation(), c.halfWay, tolerance);
        else
            EXPECT_NEAR(normalizedDegrees(tile.rotation()), normalizedDegrees(c.halfWay), tolerance);
        play(0.5f);
        // Compared raw in both modes: a short turn from 0 to 270 must end reading 270, not -90.
        EXPECT_NEAR(tile.rotation(), c.to, tolerance);
    }
}

TEST_F(TweenTest, AZeroDurationTweenLandsFirstAndTheNextOneStartsFromIt) {
    Image& bar = createObject("bar").add<Image>();
    bar.fillAmount = 0.3f;
    // Both fills begin in the same frame, and this one must land before the next reads its start.
    // Half way from 1 to 0 is 0.5; starting from 0.3 would give 0.15.
    fill(bar, 1, 0);
    fill(bar, 0, 1).ease(Ease::Linear);

    play(0.5f);
    EXPECT_NEAR(bar.fillAmount, 0.5f, tolerance);
}

TEST_F(TweenTest, TimeScaleZeroFreezesTweens) {
    Object& tile = createObject("tile");
    moveX(tile, 10, 1).ease(Ease::Linear);
    play(0.25f);

    setTimeScale(0);
    // The frame still passes 0.5 s, but scaled by zero it adds no game time, so x stays at 2.5.
    play(0.5f);
    EXPECT_NEAR(tile.position().x, 2.5f, tolerance);
}

TEST_F(TweenTest, APathIsTravelledAtConstantSpeedFromWhereTheObjectStands) {
    Object& tile = createObject("tile");
    // Length 1 to the first point, then 3 more: a quarter of the time reaches the first corner.
    movePath(tile, {{1, 0, 0}, {1, 3, 0}}, 1).ease(Ease::Linear);

    play(0.125f);
    expectNear(tile.position(), {0.5f, 0, 0}, "an eighth");
    // Half of the length of 4 is 2: one unit to the corner and one up the second leg. Giving each
    // leg equal time would put the tile at the corner instead.
    play(0.375f);
    expectNear(tile.position(), {1, 1, 0}, "half way");
    play(0.5f);
    expectNear(tile.position(), {1, 3, 0}, "the end");
}

TEST_F(TweenTest, APathKeepsItsPointsWhenAnEarlierPathTweenFinishes) {
    Object& quick = createObject("quick");
    Object& slow = createObject("slow");
    movePath(quick, {{1, 0, 0}}, 0.5f).ease(Ease::Linear);
    movePath(slow, {{0, 2, 0}, {0, 2, 2}}, 1).ease(Ease::Linear);

    play(0.5f);
    expectNear(quick.position(), {1, 0, 0}, "quick at its end");
    // Begun while slow is under way, just after quick's first path has ended, so neither dropping
    // old points nor adding new ones may disturb slow's. At 0.75 s slow has gone 3 of its 4 units,
    // which is (0, 2, 1).
    movePath(quick, {{3, 0, 0}}, 0.5f).ease(Ease::Linear);
    play(0.25f);
    expectNear(slow.position(), {0, 2, 1}, "slow three quarters along");
    expectNear(quick.position(), {2, 0, 0}, "quick half way on its second path");
}

}  // namespace
}  // namespace engine::tween
