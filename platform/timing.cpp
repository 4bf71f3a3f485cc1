// Game time, the time scale, frame rate, screen sleep and routines, served by the current engine.
#include "platform/timing.h"

#include <cstdio>
#include <exception>

#include "platform/engine.h"

namespace engine {

// Forwards the free timing functions to the current Engine, looked up on each call, and handles
// the ownership and waking time of routines.
double time() {
    return Engine::current().gameTime();
}
float deltaTime() {
    return Engine::current().deltaTime();
}
float unscaledDeltaTime() {
    return Engine::current().unscaledDeltaTime();
}
float timeScale() {
    return Engine::current().timeScale();
}
void setTimeScale(float scale) {
    Engine::current().setTimeScale(scale);
}
void setTargetFrameRate(int framesPerSecond) {
    Engine::current().setTargetFrameRate(framesPerSecond);
}
int targetFrameRate() {
    return Engine::current().targetFrameRate();
}
void setScreenSleep(ScreenSleep mode) {
    Engine::current().setScreenSleep(mode);
}
ScreenSleep screenSleep() {
    return Engine::current().screenSleep();
}

void Routine::promise_type::unhandled_exception() {
    std::fputs("a routine threw an exception\n", stderr);
    std::terminate();
}

// A moved-from or released Routine holds a null handle, so the coroutine frame is not destroyed
// twice.
Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

// Stores an absolute game time: a wait of 4 begun at 10 wakes at 14. Nothing is resumed here.
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> routine) const noexcept {
    routine.promise().wakeAt = Engine::current().gameTime() + seconds;
}

// Releasing the handle passes the coroutine frame to the engine; otherwise the parameter's
// destructor would destroy it on return.
RoutineHandle startRoutine(Script& owner, Routine routine) {
    return Engine::current().startRoutine(owner, routine.release());
}

void stopRoutine(RoutineHandle handle) {
    Engine::current().stopRoutine(handle);
}

bool isRunning(RoutineHandle handle) {
    return Engine::current().isRunning(handle);
}

}  // namespace engine
