// Game time, the time scale, timed routines (C++20 coroutines), frame rate and screen sleep.
//
// A routine belongs to the script that started it:
//     engine::Routine delayShowButtonOK() { co_await engine::wait(4); buttonOk->setActive(true); }
//     handle = startRoutine(*this, delayShowButtonOK());
// It runs at once up to its first wait, then resumes in frame step 4 once the wait is over in game
// time. It ends when it returns, when stopped by its handle, or when its object is hidden or destroyed.
#pragma once

#include <coroutine>
#include <cstdint>

namespace engine {

class Script;

// Seconds of game time since the engine started (stands still while the time scale is 0).
double time();
// Game seconds of the current frame: real frame time × time scale.
float deltaTime();
// Real seconds of the current frame, whatever the time scale.
float unscaledDeltaTime();
float timeScale();
void setTimeScale(float scale);

void setTargetFrameRate(int framesPerSecond);
int targetFrameRate();

enum class ScreenSleep { SystemSetting, Never };
void setScreenSleep(ScreenSleep mode);
ScreenSleep screenSleep();

// A wait of some seconds of game time; one object may be awaited by any number of routines.
struct Wait {
    float seconds = 0;
};
inline Wait wait(float seconds) {
    return Wait{seconds};
}

// Handle of a running routine; a default handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Routine {
public:
    struct promise_type {
        double wakeAt = 0;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend RoutineHandle startRoutine(Script& owner, Routine routine);
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> release() {
        auto handle = handle_;
        handle_ = {};
        return handle;
    }
    std::coroutine_handle<promise_type> handle_;
};

// Lets `co_await wait(s)` suspend a routine until s more seconds of game time have passed.
struct WaitAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitAwaiter operator co_await(Wait wait) {
    return WaitAwaiter{wait.seconds};
}

RoutineHandle startRoutine(Script& owner, Routine routine);
// Stops the routine if it still runs; a stale or empty handle is ignored.
void stopRoutine(RoutineHandle handle);
bool isRunning(RoutineHandle handle);

}  // namespace engine
