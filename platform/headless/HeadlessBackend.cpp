// Software frames into a surface of the configured size, saved with SDL_image.
#include "platform/headless/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/sdl/Renderer.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height) {
    setScreenSize(width, height);
}

// The renderer's textures belong to the old software renderer, so all three are made anew.
void HeadlessBackend::setScreenSize(int width, int height) {
    renderer_.reset();
    target_.reset();
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface_)
        target_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!target_)
        throw std::runtime_error(std::string("headless frame buffer: ") + SDL_GetError());
    renderer_ = std::make_unique<sdl::Renderer>(target_.get());
}

// Members go in reverse order: the renderer's textures before the software renderer, then the surface.
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::present() {
    if (renderEveryFrame_)
        render();
}

bool HeadlessBackend::saveScreenshot(const std::string& pngFile) {
    render();
    if (IMG_SavePNG(surface_.get(), pngFile.c_str()) == 0)
        return true;
    SDL_Log("screenshot not written to %s: %s", pngFile.c_str(), IMG_GetError());
    return false;
}

void HeadlessBackend::render() {
    renderer_->drawFrame(size_);
    SDL_RenderFlush(target_.get());
}

}  // namespace engine
