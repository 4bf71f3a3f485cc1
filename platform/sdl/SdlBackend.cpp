// Window, renderer and events of the SDL backend; coordinates go to the engine in drawable pixels.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/device.h"
#include "platform/input.h"
#include "platform/sdl/Gamepads.h"
#include "platform/sdl/KeyTable.h"
#include "platform/sdl/DesktopLink.h"
#include "platform/sdl/DesktopMotion.h"
#include "platform/sdl/LeakCheckPins.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlCompanions.h"
#include "platform/share.h"

#ifdef __EMSCRIPTEN__
#include "platform/PageServices.h"
#endif

namespace engine {

namespace {
// The longest step in seconds handed to the engine: after a stall of 3 seconds the game moves on
// by 0.1, not by one huge leap.
constexpr float longestFrame = 0.1f;

// Call it straight after the SDL call that failed, as another call may replace the error text.
[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Without a display SDL falls back to a window nobody sees, which would run for ever; those drivers
// count only when asked for by name.
bool hasDisplay() {
    // The driver's name may be null, and a std::string must not be built from null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = driver == "offscreen" || driver == "dummy";
    return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

// The window's own surface, which SDL's software renderer draws into (made anew when the window is
// resized), for the renderer to copy pictures into itself; nothing when its pixels are laid out
// otherwise, so SDL alone draws.
std::function<SDL_Surface*()> windowFrame(SDL_Window* window) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    // RGB888 is SDL's name for 32-bit pixels whose top byte is unused, so both layouts keep the
    // colours in the same places. The empty function returned for others switches off the
    // renderer's software path.
    if (!surface || (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
                     surface->format->format != SDL_PIXELFORMAT_RGB888))
        return {};
    // Holds the bare window pointer, so the renderer that keeps this function must go before the
    // window does.
    return [window] { return SDL_GetWindowSurface(window); };
}
}  // namespace

SdlBackend::SdlBackend(int width, int height) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        fail("cannot start the video system");
    if (!hasDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display to open a window on");
    }
    window_.reset(SDL_CreateWindow("Tile Safari", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_)
        fail("cannot open the window");
    target_.reset(
            SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    std::function<SDL_Surface*()> softwareFrame;
    if (!target_) {
        SDL_Log("no accelerated renderer, drawing in software: %s", SDL_GetError());
        target_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        softwareFrame = windowFrame(window_.get());
    }
    if (!target_)
        fail("cannot draw into the window");
    sdl::keepGlDriversForLeakCheck();
    updateDrawableSize();
    renderer_ = std::make_unique<sdl::Renderer>(target_.get(), std::move(softwareFrame));
    audio_ = std::make_unique<sdl::SdlAudioDevice>();
#ifndef __EMSCRIPTEN__
    audio_->open();
#endif
    gamepads_ = std::make_unique<sdl::Gamepads>();
    // SDL_OpenURL reports success once xdg-open has started, whether or not anything opened the link.
    device::setUrlHandler([](const std::string& url) {
        if (sdl::openWithDesktop(url))
            return true;
        SDL_Log("no program here opened %s", url.c_str());
        return false;
    });
    share::setClipboardHandler([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    device::setDesktopWishForLessMotion(sdl::desktopAsksForLessMotion());
}

SdlBackend::~SdlBackend() {
    device::setUrlHandler(nullptr);
    share::setClipboardHandler(nullptr);
    gamepads_.reset();
    audio_.reset();
    renderer_.reset();
    target_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::pollEvents() {
    bool open = true;
    SDL_Event event;
    // The queue is emptied even after a quit event, so the input behind it is still delivered.
    while (SDL_PollEvent(&event))
        if (!handle(event))
            open = false;
    return open;
}

bool SdlBackend::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                updateDrawableSize();
            break;
        case SDL_KEYDOWN:
            sdl::sendKey(event.key.keysym.sym, event.key.repeat != 0);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            gamepads_->handle(event);
            break;
        // Touches arrive as touch events; SDL's mouse copies of them are left out.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || pressed_)
                break;
            pressed_ = true;
            pressingFinger_ = -1;
            input::pointerDown(windowToDrawable(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !pressed_ || pressingFinger_ != -1)
                break;
            input::pointerMove(windowToDrawable(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !pressed_ || pressingFinger_ != -1)
                break;
            pressed_ = false;
            input::pointerUp(windowToDrawable(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            input::wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                         : event.wheel.preciseY);
            break;
        // One finger at a time presses; the others are ignored until it lifts.
        case SDL_FINGERDOWN:
            if (pressed_)
                break;
            pressed_ = true;
            pressingFinger_ = event.tfinger.fingerId;
            input::pointerDown(fingerToDrawable(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (!pressed_ || event.tfinger.fingerId != pressingFinger_)
                break;
            input::pointerMove(fingerToDrawable(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!pressed_ || event.tfinger.fingerId != pressingFinger_)
                break;
            pressed_ = false;
            input::pointerUp(fingerToDrawable(event.tfinger.x, event.tfinger.y));
            break;
        default:
            break;
    }
    return true;
}

void SdlBackend::updateDrawableSize() {
    int width = 0;
    int height = 0;
    // The two sizes differ on high-density screens: a window of 800 × 600 units may have 1600 ×
    // 1200 pixels to draw on.
    SDL_GetRendererOutputSize(target_.get(), &width, &height);
    drawableSize_ = {static_cast<float>(width), static_cast<float>(height)};
    SDL_GetWindowSize(window_.get(), &width, &height);
    windowSize_ = {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlBackend::windowToDrawable(int x, int y) const {
    // Mouse events come in window units: with the window 800 wide and 1600 pixels to draw on, x
    // 100 becomes 200. A size of 0 falls back to scale 1 rather than dividing by zero.
    float scaleX = windowSize_.x > 0 ? drawableSize_.x / windowSize_.x : 1;
    float scaleY = windowSize_.y > 0 ? drawableSize_.y / windowSize_.y : 1;
    return {static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY};
}

Vec2 SdlBackend::fingerToDrawable(float x, float y) const {
    // SDL gives touches as fractions of the window, so 0.25 across 1600 pixels is 400, whatever
    // the window's size in units.
    return {x * drawableSize_.x, y * drawableSize_.y};
}

// In the browser the audio opens once the first frames are on screen: opening the page's audio takes
// a long moment (a fifth of a second on two cores) that would hold the first frame back, and the
// browser keeps the game silent until the player's first touch anyway.
void SdlBackend::present() {
    constexpr int framesBeforeAudio = 2;
    renderer_->drawFrame(drawableSize_);
    SDL_RenderPresent(target_.get());
    if (framesPresented_ < framesBeforeAudio)
        ++framesPresented_;
    else
        audio_->open();
}

bool SdlBackend::saveScreenshot(const std::string& pngFile) {
    // Draws the frame afresh and reads it back without presenting, because the contents of the
    // target are not dependable after a present.
    renderer_->drawFrame(drawableSize_);
    auto width = static_cast<int>(drawableSize_.x);
    auto height = static_cast<int>(drawableSize_.y);
    sdl::SdlPtr<SDL_Surface> frame(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // Each step runs only if the one before succeeded, so the pixels of a surface that could not
    // be made are never touched.
    bool saved = frame &&
                 SDL_RenderReadPixels(target_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                                      frame->pitch) == 0 &&
                 sdl::savePng(frame.get(), pngFile);
    if (!saved)
        SDL_Log("screenshot not written to %s: %s", pngFile.c_str(), SDL_GetError());
    return saved;
}

AudioDevice* SdlBackend::audioDevice() {
    return audio_.get();
}

void SdlBackend::applyScreenSleep(ScreenSleep mode) {
#ifdef __EMSCRIPTEN__
    // SDL has no screen saver to hold in a browser; the page asks for a wake lock instead.
    web::keepScreenAwake(mode == ScreenSleep::Never);
#else
    // Only Never holds the screen on; every other mode hands it back to the system's own timer.
    if (mode == ScreenSleep::Never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
#endif
}

int runWindowed(SdlBackend& backend, Engine& engine) {
    const auto ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    while (backend.pollEvents()) {
        Uint64 began = SDL_GetPerformanceCounter();
        // Time is measured from the start of one pass to the start of the next, so the step
        // includes the previous pass's drawing and sleep.
        engine.frame(std::min(static_cast<float>((began - previous) / ticksPerSecond), longestFrame));
        previous = began;
        if (engine.quitRequested())
            break;
        // Vsync usually paces the loop already; this holds it to the target on faster displays.
        double budget = 1.0 / std::max(1, engine.targetFrameRate());
        // At a target of 60 the budget is about 16.7 ms; a pass that took 10.2 ms sleeps 6 ms, the
        // rest being cut to whole milliseconds. The max above keeps a target of 0 from dividing by
        // zero.
        double spent = (SDL_GetPerformanceCounter() - began) / ticksPerSecond;
        if (spent < budget)
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
    return 0;
}

}  // namespace engine
