// Decodes pictures with SDL_image; a file that fails stays remembered as missing.
#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

namespace {
bool everyPixelOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] >> 24) != 0xFF)
                return false;
    }
    return true;
}
}  // namespace

const TextureCache::Picture* TextureCache::get(const std::string& file) {
    auto found = pictures_.find(file);
    if (found == pictures_.end())
        found = pictures_.emplace(file, decode(file)).first;
    return found->second.texture ? &found->second : nullptr;
}

TextureCache::Picture TextureCache::decode(const std::string& file) const {
    Picture picture;
    SdlPtr<SDL_Surface> decoded(IMG_Load(file.c_str()));
    if (!decoded) {
        SDL_Log("picture not drawn, cannot read %s: %s", file.c_str(), IMG_GetError());
        return picture;
    }
    picture.pixels.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (picture.pixels)
        picture.texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.pixels.get()));
    if (!picture.texture) {
        SDL_Log("picture not drawn, cannot convert %s: %s", file.c_str(), SDL_GetError());
        return Picture{};
    }
    prepareForDrawing(picture.texture.get());
    picture.width = picture.pixels->w;
    picture.height = picture.pixels->h;
    picture.opaque = everyPixelOpaque(*picture.pixels);
    return picture;
}

void prepareForDrawing(SDL_Texture* texture) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void tint(SDL_Texture* texture, const SDL_Color& color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace engine::sdl
