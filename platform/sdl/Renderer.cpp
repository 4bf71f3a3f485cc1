// Rasterises draw items: pictures stretched, rotated, tinted and cut by their fill amount; text
// shaped at the pixel size its letter height has on this screen.
#include "platform/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/resources.h"
#include "platform/scenes.h"

namespace engine::sdl {

namespace {
Uint8 toByte(float unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

SDL_Color toBytes(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

constexpr SDL_Color white{255, 255, 255, 255};

bool isSoftware(SDL_Renderer* target) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// `pivot` is relative to `destination`; rotation is counter-clockwise degrees, SDL's is clockwise.
void copy(SDL_Renderer* target, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& destination,
          float rotation, SDL_FPoint pivot, SDL_RendererFlip flip) {
    if (rotation == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(target, texture, &source, &destination);
    else
        SDL_RenderCopyExF(target, texture, &source, &destination, -rotation, &pivot, flip);
}
}  // namespace

Renderer::FontLibrary::FontLibrary() {
    if (TTF_Init() != 0)
        SDL_Log("text not drawn, the font library failed: %s", TTF_GetError());
}

Renderer::FontLibrary::~FontLibrary() {
    TTF_Quit();
}

Renderer::Renderer(SDL_Renderer* target)
    : target_(target),
      software_(isSoftware(target)),
      pictures_(target),
      sized_(target),
      texts_(target, resourcesFolder() + "/Fonts/NotoSans.ttf"),
      advert_(target, pictures_, texts_),
      toast_(target) {}

void Renderer::drawFrame(Vec2 screenPixels) {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    Vec2 origin = worldToScreen({});
    View view{origin, origin.y - worldToScreen({0, 1, 0}).y};
    collectDrawItems(items_);
    if (activeScene() != drawnScene_) {
        drawnScene_ = activeScene();
        sized_.clear();
        lastTints_.clear();
    }
    sized_.beginFrame();
    for (const DrawItem& item : items_) {
        if (item.kind == DrawItem::Kind::Text)
            drawText(item, view);
        else
            drawPicture(item, view);
    }
    advert_.draw(screenPixels);
    toast_.draw(texts_, screenPixels);
    texts_.endFrame();
}

void Renderer::drawPicture(const DrawItem& item, const View& view) {
    float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
    const TextureCache::Picture* picture = pictures_.get(item.sprite->file);
    if (!picture || fill <= 0)
        return;
    int flip = (item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (software_ && item.rotation == 0 && flip == SDL_FLIP_NONE) {
        copySized(item, *picture, view, fill);
        return;
    }
    Vec2 center = view.toScreen(item.center);
    float width = std::abs(item.size.x) * view.pixelsPerUnit;
    float height = std::abs(item.size.y) * view.pixelsPerUnit;
    SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(picture->width * fill))), picture->height};
    SDL_FRect destination{center.x - width / 2, center.y - height / 2, width * fill, height};
    tint(picture->texture.get(), toBytes(item.color));
    copy(target_, picture->texture.get(), source, destination, item.rotation, {width / 2, height / 2},
         static_cast<SDL_RendererFlip>(flip));
}

void Renderer::copySized(const DrawItem& item, const TextureCache::Picture& picture, const View& view,
                         float fill) {
    Vec2 center = view.toScreen(item.center);
    float halfWidth = item.size.x * view.pixelsPerUnit / 2;
    float halfHeight = item.size.y * view.pixelsPerUnit / 2;
    SDL_Rect destination{static_cast<int>(std::lround(center.x - halfWidth)),
                         static_cast<int>(std::lround(center.y - halfHeight)), 0, 0};
    destination.w = static_cast<int>(std::lround(center.x + halfWidth)) - destination.x;
    destination.h = static_cast<int>(std::lround(center.y + halfHeight)) - destination.y;
    if (destination.w <= 0 || destination.h <= 0)
        return;
    SDL_Color color = toBytes(item.color);
    bool steady = tintIsSteady(item, packedColor(color));
    SDL_Texture* copy = sized_.get(picture, destination.w, destination.h, steady ? color : white);
    if (!copy)
        return;
    tint(copy, steady ? white : color);
    if (picture.opaque)
        SDL_SetTextureBlendMode(copy, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(destination.w * fill))), destination.h};
    destination.w = source.w;
    SDL_RenderCopy(target_, copy, &source, &destination);
}

bool Renderer::tintIsSteady(const DrawItem& item, std::uint32_t tint) {
    // Stale entries of removed objects only cost a guess; the table is emptied before it grows large.
    if (lastTints_.size() > 4 * items_.size() + 1024)
        lastTints_.clear();
    auto [entry, isNew] = lastTints_.try_emplace(item.object, tint);
    bool steady = isNew || entry->second == tint;
    entry->second = tint;
    return steady;
}

void Renderer::drawText(const DrawItem& item, const View& view) {
    const Text& text = *item.text;
    int pixels = static_cast<int>(std::lround(std::abs(item.size.y) * view.pixelsPerUnit));
    float box = std::abs(item.size.x) * view.pixelsPerUnit;
    if (pixels <= 0)
        return;
    const TextCache::Rendered* rendered =
            texts_.get(text.font ? std::string_view(text.font->file) : std::string_view(), pixels, text.text,
                       static_cast<int>(std::lround(box)), text.align);
    if (!rendered)
        return;
    Vec2 center = view.toScreen(item.center);
    float width = static_cast<float>(rendered->width);
    float height = static_cast<float>(rendered->height);
    float left = center.x - width / 2;
    if (text.align == TextAlign::Left)
        left = center.x - box / 2;
    if (text.align == TextAlign::Right)
        left = center.x + box / 2 - width;
    SDL_FRect destination{left, center.y - height / 2, width, height};
    tint(rendered->texture.get(), toBytes(item.color));
    copy(target_, rendered->texture.get(), SDL_Rect{0, 0, rendered->width, rendered->height}, destination,
         item.rotation, {center.x - left, height / 2}, SDL_FLIP_NONE);
}

}  // namespace engine::sdl
