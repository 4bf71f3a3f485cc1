// Draws the current toast; the pill is two half discs and a rectangle between them.
#include "platform/sdl/ToastOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/TextureCache.h"
#include "platform/toast.h"

namespace engine::sdl {

namespace {
constexpr int discPixels = 64;
constexpr float fadeSeconds = 0.5f;
constexpr float pillOpacity = 0.85f;
constexpr Uint8 pillShade = 34;
// Proportions of the screen height, so the toast looks the same in a small window and on a phone.
constexpr float letterHeight = 1 / 40.0f;
constexpr float centerHeight = 0.85f;  // where a scene has no notice place
constexpr float widestText = 0.8f;  // of the screen width

// Returns null when the surface cannot be made. The constructor then leaves disc_ empty and the
// pill goes without round ends.
SdlPtr<SDL_Surface> whiteDisc() {
    SdlPtr<SDL_Surface> surface(
            SDL_CreateRGBSurfaceWithFormat(0, discPixels, discPixels, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return surface;
    const float radius = discPixels / 2.0f;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < discPixels; ++y) {
        for (int x = 0; x < discPixels; ++x) {
            // Half a pixel is added to measure from the pixel's centre. At x 0, y 32 the distance
            // is about 31.5 of a radius of 32, so coverage is about 0.5 and alpha 126; the corner
            // at 0, 0 is some 44.5 away and clamps to 0.
            float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            float coverage = std::clamp(radius - distance, 0.0f, 1.0f);
            auto alpha = static_cast<Uint32>(std::lround(coverage * 255));
            // The pitch is in bytes, hence the division by 4. Clear pixels are white too, so
            // linear filtering does not darken the rim.
            pixels[y * surface->pitch / 4 + x] = alpha << 24 | 0xFFFFFF;
        }
    }
    return surface;
}
}  // namespace

ToastOverlay::ToastOverlay(SDL_Renderer* renderer) : renderer_(renderer) {
    SdlPtr<SDL_Surface> disc = whiteDisc();
    if (disc)
        disc_.reset(SDL_CreateTextureFromSurface(renderer_, disc.get()));
    if (disc_)
        prepareForDrawing(disc_.get());
}

void ToastOverlay::draw(TextCache& texts, Vec2 screenPixels) {
    std::optional<toast::Shown> shown = toast::current();
    if (!shown)
        return;
    // A screen 1080 high gives letters of 27 pixels; the minimum of 1 covers a tiny or zero-height
    // screen.
    int pixels = std::max(1, static_cast<int>(std::lround(screenPixels.y * letterHeight)));
    int wrap = static_cast<int>(screenPixels.x * widestText);
    const std::string_view font = shown->font ? std::string_view(shown->font->file) : std::string_view();
    const TextCache::Rendered* text = texts.get(font, pixels, shown->text, wrap, TextAlign::Center);
    if (!text)
        return;

    // Full strength until half a second is left, then falling evenly: 0.25 s left gives 0.5.
    float fade = std::clamp(shown->secondsLeft / fadeSeconds, 0.0f, 1.0f);
    // Half a letter size of room above and below the text. Text 32 high at 27 pixels gives 59,
    // made 60 below, so each end has a radius of 30.
    int height = text->height + pixels;
    height += height % 2;  // the two round ends meet the middle on whole pixels
    // One radius on each side of the text, so the text lies wholly over the middle rectangle.
    int width = text->width + height;
    const Vec2 centre = toast::placePixel().value_or(Vec2{screenPixels.x / 2, screenPixels.y * centerHeight});
    int x = static_cast<int>(std::lround(centre.x)) - width / 2;
    int y = static_cast<int>(std::lround(centre.y)) - height / 2;
    drawPill(x, y, width, height, static_cast<Uint8>(std::lround(pillOpacity * fade * 255)));

    SDL_Rect textRect{x + height / 2, y + (height - text->height) / 2, text->width, text->height};
    tint(text->texture.get(), {255, 255, 255, static_cast<Uint8>(std::lround(fade * 255))});
    SDL_RenderCopy(renderer_, text->texture.get(), nullptr, &textRect);
}

void ToastOverlay::drawPill(int x, int y, int width, int height, std::uint8_t alpha) {
    int radius = height / 2;
    // Without blending the fill would ignore alpha and not fade. The disc's texture carries its
    // own blend mode, set in the constructor.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, pillShade, pillShade, pillShade, alpha);
    SDL_Rect middle{x + radius, y, width - 2 * radius, height};
    SDL_RenderFillRect(renderer_, &middle);
    // The rectangle alone still backs the whole text.
    if (!disc_)
        return;
    tint(disc_.get(), {pillShade, pillShade, pillShade, alpha});
    // Each half is 32 by 64 and is stretched to radius by height, also 1 to 2 as draw() makes the
    // height even, so the ends stay round.
    SDL_Rect leftHalf{0, 0, discPixels / 2, discPixels};
    SDL_Rect rightHalf{discPixels / 2, 0, discPixels / 2, discPixels};
    SDL_Rect leftEnd{x, y, radius, height};
    SDL_Rect rightEnd{x + width - radius, y, radius, height};
    SDL_RenderCopy(renderer_, disc_.get(), &leftHalf, &leftEnd);
    SDL_RenderCopy(renderer_, disc_.get(), &rightHalf, &rightEnd);
}

}  // namespace engine::sdl
