// Renders UTF-8 text with SDL_ttf, blended, in white so one texture serves every tint.
#include "platform/sdl/TextCache.h"

#include <SDL.h>

#include "platform/sdl/SdlCompanions.h"
#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

namespace {
// A label hidden for a moment (a blinking hint) keeps its texture; one gone for longer lets it go.
constexpr std::uint64_t framesKeptUnused = 120;

int wrappedAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    // Reached only by a value outside the enumerators.
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Wrapped text is drawn as wide as the wrap width; a line that fits keeps its own width.
bool fitsOnOneLine(const SdlTtf& ttf, TTF_Font* font, const std::string& text, int wrapPixels) {
    int width = 0;
    // Line breaks are ruled out first because TTF_SizeUTF8 measures the text as a single line.
    return text.find('\n') == std::string::npos &&
           ttf.TTF_SizeUTF8(font, text.c_str(), &width, nullptr) == 0 && width <= wrapPixels;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string defaultFontFile)
    : renderer_(renderer), defaultFontFile_(std::move(defaultFontFile)) {}

// Looks up with string views, so a text already cached costs no string copies. The returned
// pointer stays good until endFrame drops the entry.
const TextCache::Rendered* TextCache::get(std::string_view fontFile, int pixels, std::string_view text,
                                          int wrapPixels, TextAlign align) {
    TextKeyView key{fontFile, pixels, text, wrapPixels, align};
    auto found = texts_.find(key);
    if (found == texts_.end())
        found = texts_.emplace(TextKey{fontFile, pixels, text, wrapPixels, align}, render(key)).first;
    found->second.lastUsedFrame = frame_;
    // A failed rendering is cached as well, with a null texture, so it is not tried again while
    // the label keeps asking for it.
    return found->second.texture ? &found->second : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    // A text last used in frame 10 survives while the counter is at most 130 and is dropped when
    // it reaches 131.
    std::erase_if(texts_,
                  [&](const auto& entry) { return entry.second.lastUsedFrame + framesKeptUnused < frame_; });
}

TTF_Font* TextCache::font(std::string_view file, int pixels) {
    if (TTF_Font* chosen = file.empty() ? nullptr : openFont(file, pixels))
        return chosen;
    return openFont(defaultFontFile_, pixels);
}

TTF_Font* TextCache::openFont(std::string_view file, int pixels) {
    // Each size of a file is a separate font with its own entry, and a null entry counts as found.
    auto found = fonts_.find(std::tuple{file, pixels});
    if (found != fonts_.end())
        return found->second.get();
    // TTF_OpenFont needs a terminated string, which a string_view does not guarantee.
    std::string name(file);
    const SdlTtf* ttf = sdlTtf();
    SdlPtr<TTF_Font> opened(ttf ? ttf->TTF_OpenFont(name.c_str(), pixels) : nullptr);
    // The set holds names without sizes, so a file that fails at several sizes is logged once.
    if (!opened && missingFontFiles_.insert(name).second)
        SDL_Log("font not used, cannot open %s: %s", name.c_str(), SDL_GetError());
    // Stored even when null, so a file that cannot be opened is not tried again at this size.
    return fonts_.emplace(FontKey{name, pixels}, std::move(opened)).first->second.get();
}

// Any failure returns a Rendered whose texture is null, which get turns into nullptr.
TextCache::Rendered TextCache::render(const TextKeyView& key) {
    const auto& [fontFile, pixels, text, wrapPixels, align] = key;
    Rendered rendered;
    TTF_Font* chosen = font(fontFile, pixels);
    if (!chosen)
        return rendered;
    // An open font means the library is there.
    const SdlTtf& ttf = *sdlTtf();
    // Alignment is a setting of the font object, which texts of the same file and size share, so
    // it is set before each rendering.
    ttf.TTF_SetFontWrappedAlign(chosen, wrappedAlignment(align));
    std::string utf8(text);
    // With a wrap width of 300, a text 120 wide passes 0 and gets a surface of its own width,
    // while one 400 wide wraps at 300. A wrap width of 0 gives 0 either way.
    int wrap = fitsOnOneLine(ttf, chosen, utf8, wrapPixels) ? 0 : wrapPixels;
    SdlPtr<SDL_Surface> surface(ttf.TTF_RenderUTF8_Blended_Wrapped(
            chosen, utf8.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap)));
    if (!surface)
        return rendered;
    // The texture holds its own copy of the pixels, so the surface can be freed on return; its
    // size is read before that.
    rendered.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!rendered.texture)
        return rendered;
    prepareForDrawing(rendered.texture.get());
    rendered.width = surface->w;
    rendered.height = surface->h;
    return rendered;
}

}  // namespace engine::sdl
