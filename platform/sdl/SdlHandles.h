// Owning pointers for SDL objects, so every texture, surface and font is freed exactly once.
// The SDL types are only declared here: headers that include this one stay free of SDL.
#pragma once

#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct Mix_Chunk;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

struct SdlDeleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(TTF_Font* font) const;
    void operator()(Mix_Chunk* chunk) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace engine::sdl
