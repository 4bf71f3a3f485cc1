// Text drawn once into a texture and kept while it stays on screen; fonts kept by file and size.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/drawing.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

class TextCache {
public:
    struct Rendered {
        SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    // `defaultFontFile` stands in for a label without a font or with one that cannot be read.
    TextCache(SDL_Renderer* renderer, std::string defaultFontFile);

    // The text in white (tinted when drawn) at a pixel size, wrapped at `wrapPixels` (0: only at
    // line breaks), lines aligned within the wrap width; nullptr when it cannot be drawn.
    const Rendered* get(std::string_view fontFile, int pixels, std::string_view text, int wrapPixels,
                        TextAlign align);
    // Forgets the texts not drawn for a while, so labels that keep changing do not pile up.
    void endFrame();

private:
    using FontKey = std::tuple<std::string, int>;
    using TextKey = std::tuple<std::string, int, std::string, int, TextAlign>;
    using TextKeyView = std::tuple<std::string_view, int, std::string_view, int, TextAlign>;

    TTF_Font* font(std::string_view file, int pixels);
    TTF_Font* openFont(std::string_view file, int pixels);
    Rendered render(const TextKeyView& key);

    SDL_Renderer* renderer_;
    std::string defaultFontFile_;
    std::map<FontKey, SdlPtr<TTF_Font>, std::less<>> fonts_;  // null: the file could not be opened
    std::set<std::string, std::less<>> missingFontFiles_;
    std::map<TextKey, Rendered, std::less<>> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
