// The desktop and browser backend: an SDL2 window drawn at full drawable resolution, mouse, touch,
// keys and gamepads fed to the engine, sound through SDL_mixer, and the real-time frame loop.
// Create it after the resources folder is set: the default font is found there.
#pragma once

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/SdlHandles.h"

union SDL_Event;

namespace engine {

namespace sdl {
class Gamepads;
class Renderer;
class SdlAudioDevice;
}  // namespace sdl

class SdlBackend final : public Backend {
public:
    // Window size in screen coordinates; on a high-density display the drawable has more pixels.
    // Throws std::runtime_error when no window can be opened (no display).
    explicit SdlBackend(int width = 540, int height = 960);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Vec2 screenSize() const override { return drawableSize_; }
    bool pollEvents() override;
    void present() override;
    bool saveScreenshot(const std::string& pngFile) override;
    AudioDevice* audioDevice() override;
    void applyScreenSleep(ScreenSleep mode) override;

private:
    // False for the event that closes the window.
    bool handle(const SDL_Event& event);
    void updateDrawableSize();
    // Mouse positions are in window coordinates, touches in fractions of the window.
    Vec2 windowToDrawable(int x, int y) const;
    Vec2 fingerToDrawable(float x, float y) const;

    sdl::SdlPtr<SDL_Window> window_;
    sdl::SdlPtr<SDL_Renderer> target_;
    std::unique_ptr<sdl::Renderer> renderer_;
    std::unique_ptr<sdl::SdlAudioDevice> audio_;
    int framesPresented_ = 0;
    std::unique_ptr<sdl::Gamepads> gamepads_;
    Vec2 drawableSize_;
    Vec2 windowSize_;
    bool pressed_ = false;
    long long pressingFinger_ = -1;  // the finger whose touch is the press; -1 for the mouse
};

// Runs frames in real time (each at most 0.1 s long, capped at the target frame rate on top of
// vsync) until the window is closed or the game quits. Returns the process exit status.
int runWindowed(SdlBackend& backend, Engine& engine);

}  // namespace engine
