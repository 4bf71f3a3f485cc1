// Software frames into a surface of the configured size, made on the first frame drawn, saved with
// SDL_image.
#include "platform/headless/HeadlessBackend.h"

#include <SDL.h>

#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlCompanions.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height)
    : size_{static_cast<float>(width), static_cast<float>(height)} {}

// The frame of the old size goes; the next drawing makes one of the new size (the renderer's
// textures belong to the old software renderer, so all three are made anew).
void HeadlessBackend::setScreenSize(int width, int height) {
    renderer_.reset();
    target_.reset();
    surface_.reset();
    size_ = {static_cast<float>(width), static_cast<float>(height)};
}

// Members go in reverse order: the renderer's textures before the software renderer, then the surface.
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::present() {
    if (renderEveryFrame_)
        render();
}

// Without a frame drawn every frame, the sized copies would wait for the next screenshot, most
// often of another scene: they go before the PNG is encoded, which needs a copy of the frame.
bool HeadlessBackend::saveScreenshot(const std::string& pngFile) {
    if (!render())
        return false;
    if (!renderEveryFrame_)
        renderer_->dropSizedCopies();
    if (sdl::savePng(surface_.get(), pngFile))
        return true;
    SDL_Log("screenshot not written to %s: %s", pngFile.c_str(), SDL_GetError());
    return false;
}

// Most headless runs never draw, so the 1080 × 1920 frame and the fonts wait for the first one.
bool HeadlessBackend::makeFrame() {
    const int width = static_cast<int>(size_.x);
    const int height = static_cast<int>(size_.y);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface_)
        target_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!target_) {
        SDL_Log("headless frame buffer not made: %s", SDL_GetError());
        return false;
    }
    renderer_ = std::make_unique<sdl::Renderer>(target_.get(), [frame = surface_.get()] { return frame; });
    return true;
}

bool HeadlessBackend::render() {
    if (!renderer_ && !makeFrame())
        return false;
    renderer_->drawFrame(size_);
    SDL_RenderFlush(target_.get());
    return true;
}

}  // namespace engine
