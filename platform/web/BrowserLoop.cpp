// The frame loop on emscripten's main loop, timed by the page's clock.
#include "platform/web/BrowserLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/sdl/SdlBackend.h"

namespace engine::web {
namespace {

constexpr double longestFrame = 0.1;
constexpr int displayRate = 60;

struct Loop {
    SdlBackend* backend;
    Engine* engine;
    double previousMs;
    int targetFrameRate;
};

// Animation frames come at the display's rate; a lower target skips some of them.
void followTargetFrameRate(Loop& loop) {
    const int target = std::max(1, loop.engine->targetFrameRate());
    if (target == loop.targetFrameRate)
        return;
    loop.targetFrameRate = target;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, std::max(1, displayRate / target));
}

void stop() {
    emscripten_cancel_main_loop();
    EM_ASM(tilesafariPage.showClosed(););
}

void runFrame(void* state) {
    Loop& loop = *static_cast<Loop*>(state);
    const double now = emscripten_get_now();
    const double seconds = std::min((now - loop.previousMs) / 1000.0, longestFrame);
    loop.previousMs = now;
    if (!loop.backend->pollEvents()) {
        stop();
        return;
    }
    loop.engine->frame(static_cast<float>(seconds));
    // The page keeps the last frames' costs, for the test hook and anyone measuring the game.
    EM_ASM({ tilesafariPage.frameTook($0); }, emscripten_get_now() - now);
    if (loop.engine->quitRequested()) {
        stop();
        return;
    }
    followTargetFrameRate(loop);
}

}  // namespace

void runOnAnimationFrames(SdlBackend& backend, Engine& engine) {
    static Loop loop{&backend, &engine, emscripten_get_now(), 0};
    EM_ASM(tilesafariPage.started(););
    emscripten_set_main_loop_arg(runFrame, &loop, 0, 1);
    __builtin_unreachable();
}

}  // namespace engine::web
