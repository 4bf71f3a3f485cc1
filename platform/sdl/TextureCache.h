// Pictures decoded on first use, converted once to the frame's pixel format and kept by file name
// for the life of the renderer.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/sdl/SdlHandles.h"

#include <SDL_rect.h>

struct SDL_Color;

namespace engine::sdl {

class TextureCache {
public:
    struct Picture {
        SdlPtr<SDL_Texture> texture;
        SdlPtr<SDL_Surface> pixels;  // ARGB8888, the source of the sized copies
        int width = 0;
        int height = 0;
        bool opaque = false;      // no pixel lets anything below show through
        SDL_Rect opaqueMiddle{};  // the largest centred rectangle without a see-through pixel
        SDL_Rect content{};       // the smallest rectangle holding every pixel that shows at all
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The decoded picture, or nullptr when the file cannot be read (logged once per file).
    const Picture* get(const std::string& file);

private:
    Picture decode(const std::string& file) const;

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Picture> pictures_;
};

// Linear filtering and alpha blending: every picture and text is drawn scaled and faded.
void prepareForDrawing(SDL_Texture* texture);
// The colour and opacity of the texture's next draws; textures are shared, so each draw sets its own.
void tint(SDL_Texture* texture, const SDL_Color& color);

}  // namespace engine::sdl
