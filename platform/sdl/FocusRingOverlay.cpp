// The ring is painted pixel by pixel from the distance to the target's rounded outline, so its edges
// are smooth on every renderer; sizes are pixels of the 1080 × 1920 reference screen, scaled like
// the advert's.
#include "platform/sdl/FocusRingOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/focus.h"
#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

constexpr float room = 12;   // from the target's edge to the white band
constexpr float band = 12;   // the white band
constexpr float rim = 4;     // the dark rim on each side of it
constexpr float breath = 6;  // how far the ring breathes out
constexpr float cornerShare = 0.3f;  // of the target's shorter side
constexpr float rimOpacity = 0.85f;
constexpr float rimShade[3] = {20, 28, 48};

// How far a point (from the target's centre) lies outside its rounded outline; negative inside.
float outside(float x, float y, float halfWidth, float halfHeight, float corner) {
    const float qx = std::abs(x) - (halfWidth - corner);
    const float qy = std::abs(y) - (halfHeight - corner);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
}

// Coverage of the band from `from` to `to` at distance d, smoothed over a pixel.
float coverage(float d, float from, float to) {
    return std::clamp(std::min(d - from, to - d) + 0.5f, 0.0f, 1.0f);
}

Uint8 toByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

FocusRingOverlay::FocusRingOverlay(SDL_Renderer* renderer) : renderer_(renderer) {}

void FocusRingOverlay::draw(Vec2 screenPixels) {
    const std::optional<focus::Ring> ring = focus::ring();
    if (!ring)
        return;
    const float unit = std::min(screenPixels.x / 1080, screenPixels.y / 1920);
    const Shape shape{static_cast<int>(std::lround(ring->size.x)),
                      static_cast<int>(std::lround(ring->size.y)),
                      static_cast<int>(std::lround((room + breath * ring->breath) * unit)),
                      static_cast<int>(std::lround(unit * 100))};
    if (!texture_ || shape != painted_)
        paint(shape);
    if (!texture_)
        return;
    const SDL_FRect destination{
            ring->center.x - static_cast<float>(shape.width) / 2 - static_cast<float>(side_),
            ring->center.y - static_cast<float>(shape.height) / 2 - static_cast<float>(side_),
            static_cast<float>(shape.width + 2 * side_), static_cast<float>(shape.height + 2 * side_)};
    SDL_RenderCopyF(renderer_, texture_.get(), nullptr, &destination);
}

void FocusRingOverlay::paint(const Shape& shape) {
    painted_ = shape;
    const float unit = static_cast<float>(shape.scale) / 100;
    const float inner = static_cast<float>(shape.inner);
    const float outer = inner + band * unit;
    const float rimWidth = rim * unit;
    side_ = static_cast<int>(std::ceil(outer + rimWidth)) + 1;
    const int width = shape.width + 2 * side_;
    const int height = shape.height + 2 * side_;
    SdlPtr<SDL_Surface> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    texture_.reset();
    if (!surface)
        return;
    const float halfWidth = static_cast<float>(shape.width) / 2;
    const float halfHeight = static_cast<float>(shape.height) / 2;
    const float corner = std::min(halfWidth, halfHeight) * 2 * cornerShare;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float d = outside(static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2,
                                    static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2, halfWidth,
                                    halfHeight, corner);
            const float white = coverage(d, inner, outer);
            const float dark = coverage(d, inner - rimWidth, outer + rimWidth) * rimOpacity * (1 - white);
            const float alpha = white + dark;
            Uint32 colour = 0;
            if (alpha > 0) {
                const auto channel = [&](float shade) {
                    return toByte((255 * white + shade * dark) / alpha);
                };
                colour = static_cast<Uint32>(toByte(alpha * 255)) << 24 | channel(rimShade[0]) << 16 |
                         channel(rimShade[1]) << 8 | channel(rimShade[2]);
            }
            pixels[y * surface->pitch / 4 + x] = colour;
        }
    }
    texture_.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (texture_)
        prepareForDrawing(texture_.get());
}

}  // namespace engine::sdl
