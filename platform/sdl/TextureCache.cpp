// Decodes pictures with SDL_image; a file that fails stays remembered as missing.
#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

const TextureCache::Picture* TextureCache::get(const std::string& file) {
    auto found = pictures_.find(file);
    if (found == pictures_.end())
        found = pictures_.emplace(file, decode(file)).first;
    return found->second.texture ? &found->second : nullptr;
}

TextureCache::Picture TextureCache::decode(const std::string& file) const {
    Picture picture;
    picture.texture.reset(IMG_LoadTexture(renderer_, file.c_str()));
    if (!picture.texture) {
        SDL_Log("picture not drawn, cannot read %s: %s", file.c_str(), IMG_GetError());
        return picture;
    }
    prepareForDrawing(picture.texture.get());
    SDL_QueryTexture(picture.texture.get(), nullptr, nullptr, &picture.width, &picture.height);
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
