// Pictures decoded on first use, converted once to the frame's pixel format and kept by file name
// for the life of the renderer. A renderer that makes sized copies keeps what each picture shows and
// hides, its pixels only while a frame makes copies from them (pixelsOf, letGo, endFrame), and SDL's
// texture only for a picture SDL must draw itself (turned, mirrored, too large to copy); one that does
// not keeps only the texture.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlHandles.h"

#include <SDL_rect.h>

struct SDL_Color;

namespace engine::sdl {

class TextureCache {
public:
    struct Picture {
        std::string file;  // empty for a picture that cannot be drawn
        mutable SdlPtr<SDL_Surface> pixels;  // ARGB8888, the source of sized copies; see pixelsOf()
        mutable SdlPtr<SDL_Texture> texture;  // see texture()
        int width = 0;
        int height = 0;
        // With sized copies only, for the software frame's hidden parts:
        bool opaque = false;      // no pixel lets anything below show through
        SDL_Rect opaqueMiddle{};  // the largest centred rectangle without a see-through pixel
        SDL_Rect content{};       // the smallest rectangle holding every pixel that shows at all
    };

    TextureCache(SDL_Renderer* renderer, bool sizedCopies);

    // The decoded picture, or nullptr when the file cannot be read (logged once per file).
    const Picture* get(const std::string& file);
    // The picture as SDL draws it, made on the first draw that needs it; nullptr when it cannot be made.
    SDL_Texture* texture(const Picture& picture);
    // The picture's ARGB8888 pixels, decoded again for this frame when they are not held; nullptr when
    // that fails.
    SDL_Surface* pixelsOf(const Picture& picture);
    // Frees the pixels before the frame ends, for a picture none of this frame's copies still needs.
    static void letGo(const Picture& picture) { picture.pixels.reset(); }
    // Frees the pixels decoded for this frame.
    void endFrame();

private:
    Picture decode(const std::string& file) const;
    static SdlPtr<SDL_Surface> decodedPixels(const std::string& file);
    SdlPtr<SDL_Texture> textureFrom(SDL_Surface& pixels) const;

    SDL_Renderer* renderer_;
    bool sizedCopies_;
    std::unordered_map<std::string, Picture> pictures_;
    std::vector<const Picture*> held_;  // whose pixels this frame decoded
};

// Linear filtering and alpha blending: every picture and text is drawn scaled and faded.
void prepareForDrawing(SDL_Texture* texture);
// The colour and opacity of the texture's next draws; textures are shared, so each draw sets its own.
void tint(SDL_Texture* texture, const SDL_Color& color);

}  // namespace engine::sdl
