// Routines: game-time waits, the time scale, stopping by handle, and ending with their object.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/objects.h"
#include "platform/timing.h"
#include "tests/FrameTime.h"
#include "tests/TableNames.h"

namespace {

using test::frame;

// Notes the game time at each step, so the tests can tell both how far the routine got and when it
// resumed.
class Stepper : public engine::Script {
public:
    std::vector<double> steps;
    // A wait kept in the object and awaited by name, where the first wait is a temporary.
    engine::Wait shared{0.5f};

    engine::Routine twoSteps() {
        steps.push_back(engine::time());
        co_await engine::wait(0.1f);
        steps.push_back(engine::time());
        co_await shared;
        steps.push_back(engine::time());
    }
};

void runFrames(engine::Engine& engine, int count) {
    for (int i = 0; i < count; ++i)
        engine.frame(frame);
}

TEST(Routines, RunAtOnceToTheFirstWaitThenResumeWhenTheGameTimeIsUp) {
    engine::Engine engine;
    auto& stepper = engine::createObject("s").add<Stepper>();
    engine::RoutineHandle handle = stepper.startRoutine(stepper.twoSteps());
    // The body runs inside startRoutine up to its first co_await, so one step is there before any
    // frame.
    EXPECT_EQ(stepper.steps.size(), 1u);
    // Six frames make up the 0.1 seconds; after five the wait still has one to go.
    runFrames(engine, 5);
    EXPECT_EQ(stepper.steps.size(), 1u);
    runFrames(engine, 1);
    ASSERT_EQ(stepper.steps.size(), 2u);
    EXPECT_NEAR(stepper.steps[1], 0.1, 1e-4);
    // The second wait counts from the moment the first ended: 0.1 + 0.5 gives 0.6, thirty frames
    // on.
    runFrames(engine, 30);
    ASSERT_EQ(stepper.steps.size(), 3u);
    EXPECT_NEAR(stepper.steps[2], 0.6, 1e-4);
    EXPECT_FALSE(engine::isRunning(handle));
}

TEST(Routines, TimeScaleZeroFreezesWaits) {
    engine::Engine engine;
    auto& stepper = engine::createObject("s").add<Stepper>();
    stepper.startRoutine(stepper.twoSteps());
    engine::setTimeScale(0);
    runFrames(engine, 120);
    EXPECT_EQ(stepper.steps.size(), 1u);
    engine::setTimeScale(1);
    runFrames(engine, 6);
    EXPECT_EQ(stepper.steps.size(), 2u);
}

struct EndCase {
    const char* name;
    // A plain function pointer, which the lambdas below can become because they capture nothing.
    // Each uses just one of the two arguments.
    void (*end)(engine::Object&, engine::RoutineHandle);
};

std::ostream& operator<<(std::ostream& out, const EndCase& c) {
    return out << c.name;
}

class RoutineEnds : public testing::TestWithParam<EndCase> {};

TEST_P(RoutineEnds, ARoutineStopsForGood) {
    engine::Engine engine;
    auto& stepper = engine::createObject("s").add<Stepper>();
    engine::RoutineHandle handle = stepper.startRoutine(stepper.twoSteps());
    // Turns false once the object is destroyed. The stepper goes with its object, so its steps are
    // read only while this still holds.
    engine::Ref<engine::Object> owner(stepper.object());
    GetParam().end(*owner, handle);
    // Sixty frames are a second, longer than the routine's 0.6, so one that had survived would
    // have added steps.
    runFrames(engine, 60);
    if (owner)
        owner->setActive(true);
    runFrames(engine, 60);
    EXPECT_FALSE(engine::isRunning(handle));
    if (owner) {
        EXPECT_EQ(stepper.steps.size(), 1u) << "showing the object again does not bring the routine back";
    }
}

INSTANTIATE_TEST_SUITE_P(
        Endings, RoutineEnds,
        testing::Values(EndCase{"StoppedByHandle",
                                [](engine::Object&, engine::RoutineHandle h) { engine::stopRoutine(h); }},
                        EndCase{"ObjectHidden",
                                [](engine::Object& o, engine::RoutineHandle) { o.setActive(false); }},
                        EndCase{"ObjectDestroyed",
                                [](engine::Object& o, engine::RoutineHandle) { engine::destroy(o); }}),
        test::rowName);

class SelfStopper : public engine::Script {
public:
    // Set only after startRoutine returns, by which time the first lap has already run; the stop
    // waits for the third lap, when the handle is valid.
    engine::RoutineHandle handle;
    int laps = 0;
    engine::Routine loop() {
        for (;;) {
            // The routine is running here, not suspended, and a coroutine may be destroyed only
            // while suspended.
            if (++laps == 3)
                stopRoutine(handle);
            // Even a wait of zero suspends; without it the loop would never hand control back to
            // the frame.
            co_await engine::wait(0);
        }
    }
};

TEST(Routines, ARoutineMayStopItself) {
    engine::Engine engine;
    auto& script = engine::createObject("s").add<SelfStopper>();
    script.handle = script.startRoutine(script.loop());
    runFrames(engine, 10);
    EXPECT_EQ(script.laps, 3);
    EXPECT_FALSE(engine::isRunning(script.handle));
}

}  // namespace
