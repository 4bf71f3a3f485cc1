// The house advert, full screen: an advert for the game's Travel mode. The travel backdrop covers
// the screen; over it stand the "Ad" tag, the title, the mode's picture, its lines, the play button,
// and the close button once it may be pressed (a spinning ring until then).
#pragma once

#include <string>

#include "platform/ads.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

struct SDL_Color;
struct SDL_Rect;

namespace engine::sdl {

class AdvertOverlay {
public:
    // Draws with the renderer's own caches, so the advert's pictures and texts are decoded once.
    AdvertOverlay(SDL_Renderer* renderer, TextureCache& pictures, TextCache& texts);

    // Draws the advert over everything drawn so far, while it is shown.
    void draw(Vec2 screenPixels);

private:
    void drawBackdrop(Vec2 screenPixels);
    void drawAdTag(const ads::HouseAdvertLayout& layout, float unit);
    void drawPoster(const ads::HouseAdvertLayout& layout, float unit);
    void drawPlayButton(const ads::HouseAdvertLayout& layout, float unit);
    void drawCloseButton(const ads::HouseAdvertLayout& layout);
    void drawWaitingRing(const ads::HouseAdvertLayout& layout, float secondsShown);

    // A resource picture `width` pixels wide, as tall as its proportions make it; nothing when missing.
    void drawPicture(const std::string& path, Vec2 center, float width);
    // A resource picture filling `destination`, its rounded ends kept and only its middle stretched.
    void drawStretched(const std::string& path, const SDL_Rect& destination);
    void drawLine(const std::string& text, float pixels, Vec2 center, int wrapPixels, const SDL_Color& color);
    // White letters over a soft dark copy of themselves, for lines on the bright sky.
    void drawShadowedLine(const std::string& text, float pixels, Vec2 center, int wrapPixels,
                          const SDL_Color& shadow);

    SDL_Renderer* renderer_;
    TextureCache& pictures_;
    TextCache& texts_;
};

}  // namespace engine::sdl
