// Frees SDL objects through the library call that matches each type.
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#include "platform/sdl/SdlCompanions.h"

namespace engine::sdl {

// Each overload passes its pointer to the matching SDL free call; unique_ptr runs it only for a
// non-null pointer.
void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}
void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
// The table is not checked for null: a font can only have been opened through it, and its result
// never changes afterwards.
void SdlDeleter::operator()(TTF_Font* font) const {
    sdlTtf()->TTF_CloseFont(font);
}
void SdlDeleter::operator()(Mix_Chunk* chunk) const {
    sdlMixer()->Mix_FreeChunk(chunk);
}

}  // namespace engine::sdl
