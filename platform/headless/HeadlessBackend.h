// The backend without a window: frames drawn by SDL's software renderer into a surface, but only
// when a screenshot asks for one (or every frame, when told), silent recorded audio, no input.
// The frame is made when first drawn, after the resources folder is set: the default font is found there.
#pragma once

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/sdl/SdlHandles.h"

namespace engine {

namespace sdl {
class Renderer;
}

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(int width = 1080, int height = 1920);
    ~HeadlessBackend() override;

    Vec2 screenSize() const override { return size_; }
    bool pollEvents() override { return true; }
    // Draws only when rendering every frame; otherwise frames cost nothing until a screenshot.
    void present() override;
    // Draws the current frame and writes it as a PNG; false when it cannot be written.
    bool saveScreenshot(const std::string& pngFile) override;
    AudioDevice* audioDevice() override { return &audio_; }
    void applyScreenSleep(ScreenSleep mode) override { screenSleep_ = mode; }

    void setRenderEveryFrame(bool renderEveryFrame) { renderEveryFrame_ = renderEveryFrame; }
    // A screen of another size from the next frame on, as a resized window would give.
    void setScreenSize(int width, int height);
    ScreenSleep appliedScreenSleep() const { return screenSleep_; }

private:
    // False, logged, when the frame buffer cannot be made.
    bool makeFrame();
    bool render();

    Vec2 size_;
    sdl::SdlPtr<SDL_Surface> surface_;
    sdl::SdlPtr<SDL_Renderer> target_;
    std::unique_ptr<sdl::Renderer> renderer_;
    RecordingAudioDevice audio_;
    ScreenSleep screenSleep_ = ScreenSleep::SystemSetting;
    bool renderEveryFrame_ = false;
};

}  // namespace engine
