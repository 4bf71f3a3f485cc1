// Rasterises draw items: pictures stretched, rotated, tinted and cut by their fill amount; text
// shaped at the pixel size its letter height has on this screen.
#include "platform/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/resources.h"

namespace engine::sdl {

namespace {
Uint8 toByte(float unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

SDL_Color toBytes(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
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
      pictures_(target),
      texts_(target, resourcesFolder() + "/Fonts/NotoSans.ttf"),
      advert_(target, pictures_, texts_),
      toast_(target) {}

void Renderer::drawFrame(Vec2 screenPixels) {
    // Around a letterboxed view the screen shows the camera's background colour and nothing else.
    const Viewport viewport = engine::viewport();
    const SDL_Color surround = toBytes(viewport.surround);
    SDL_SetRenderDrawColor(target_, surround.r, surround.g, surround.b, 255);
    SDL_RenderClear(target_);
    const SDL_Rect clip{static_cast<int>(viewport.rect.origin.x), static_cast<int>(viewport.rect.origin.y),
                        static_cast<int>(viewport.rect.size.x), static_cast<int>(viewport.rect.size.y)};
    SDL_RenderSetClipRect(target_, &clip);
    Vec2 origin = worldToScreen({});
    View view{origin, origin.y - worldToScreen({0, 1, 0}).y};
    collectDrawItems(items_);
    for (const DrawItem& item : items_) {
        if (item.kind == DrawItem::Kind::Text)
            drawText(item, view);
        else
            drawPicture(item, view);
    }
    SDL_RenderSetClipRect(target_, nullptr);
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
    Vec2 center = view.toScreen(item.center);
    float width = std::abs(item.size.x) * view.pixelsPerUnit;
    float height = std::abs(item.size.y) * view.pixelsPerUnit;
    SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(picture->width * fill))), picture->height};
    SDL_FRect destination{center.x - width / 2, center.y - height / 2, width * fill, height};
    tint(picture->texture.get(), toBytes(item.color));
    copy(target_, picture->texture.get(), source, destination, item.rotation, {width / 2, height / 2},
         static_cast<SDL_RendererFlip>(flip));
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
