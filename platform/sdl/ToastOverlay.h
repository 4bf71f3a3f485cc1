// The toast: a rounded dark pill with white text on the scene's notice place (else near the bottom of
// the screen), fading out at the end.
#pragma once

#include <cstdint>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextCache.h"
#include "platform/types.h"

namespace engine::sdl {

class ToastOverlay {
public:
    explicit ToastOverlay(SDL_Renderer* renderer);

    // Draws the toast on screen, if any, over everything else.
    void draw(TextCache& texts, Vec2 screenPixels);

private:
    void drawPill(int x, int y, int width, int height, std::uint8_t alpha);

    SDL_Renderer* renderer_;
    SdlPtr<SDL_Texture> disc_;  // white, anti-aliased; its halves are the pill's round ends
};

}  // namespace engine::sdl
