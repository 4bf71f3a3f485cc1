// Opens SDL's companion libraries by their sonames on the desktop; the browser build links them in.
#include "platform/sdl/SdlCompanions.h"

#include <SDL.h>

#include "platform/sdl/SharedLibrary.h"

namespace engine::sdl {

namespace {
#ifdef __EMSCRIPTEN__
// The page is one static program: every function is there, nothing to open.
struct Library {
    // Ignores the name, so the accessors below read the same in both builds.
    explicit Library(const char*) {}
};
#define TS_FUNCTION(library, name) (&::name)

template <class Functions>
const Functions* usable(const Library&, const Functions& functions) {
    return &functions;
}
#else
using Library = SharedLibrary;
// The pointer type comes from the SDL header's declaration and the symbol from the same name, so
// the two cannot drift apart.
#define TS_FUNCTION(library, name) (library).find<decltype(&::name)>(#name)

// One missing function makes the whole table unusable, so a caller never gets a table with a null
// entry. The error is set again on each call, because SDL keeps only the latest one.
template <class Functions>
const Functions* usable(const SharedLibrary& library, const Functions& functions) {
    if (library.error().empty())
        return &functions;
    SDL_SetError("%s", library.error().c_str());
    return nullptr;
}
#endif
}  // namespace

// The library must be initialised before the table, whose lookups use it and record misses in it;
// only then can usable() read the error. Both statics are made on the first call, so a failed load
// is remembered and not tried again.
const SdlImage* sdlImage() {
    static Library library("libSDL2_image-2.0.so.0");
    static const SdlImage functions{TS_FUNCTION(library, IMG_Load), TS_FUNCTION(library, IMG_SavePNG_RW)};
    return usable(library, functions);
}

const SdlTtf* sdlTtf() {
    static Library library("libSDL2_ttf-2.0.so.0");
    static const SdlTtf functions{
            TS_FUNCTION(library, TTF_Init),
            TS_FUNCTION(library, TTF_Quit),
            TS_FUNCTION(library, TTF_OpenFont),
            TS_FUNCTION(library, TTF_CloseFont),
            TS_FUNCTION(library, TTF_SizeUTF8),
            TS_FUNCTION(library, TTF_SetFontWrappedAlign),
            TS_FUNCTION(library, TTF_RenderUTF8_Blended_Wrapped),
    };
    return usable(library, functions);
}

const SdlMixer* sdlMixer() {
    static Library library("libSDL2_mixer-2.0.so.0");
    static const SdlMixer functions{
            TS_FUNCTION(library, Mix_OpenAudio),
            TS_FUNCTION(library, Mix_CloseAudio),
            TS_FUNCTION(library, Mix_AllocateChannels),
            TS_FUNCTION(library, Mix_ReserveChannels),
            TS_FUNCTION(library, Mix_LoadWAV),
            TS_FUNCTION(library, Mix_FreeChunk),
            TS_FUNCTION(library, Mix_PlayChannel),
            TS_FUNCTION(library, Mix_Volume),
            TS_FUNCTION(library, Mix_Pause),
            TS_FUNCTION(library, Mix_Resume),
            TS_FUNCTION(library, Mix_HaltChannel),
            TS_FUNCTION(library, Mix_Playing),
            TS_FUNCTION(library, Mix_Paused),
    };
    return usable(library, functions);
}

bool savePng(SDL_Surface* surface, const std::string& file) {
    const SdlImage* image = sdlImage();
    if (!image)
        return false;
    SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
    if (!out)
        return false;
    // The 0 leaves the stream open, so it is closed below exactly once. Both results are taken
    // before they are combined: with && between the calls, a failed encode would skip the close.
    const bool encoded = image->IMG_SavePNG_RW(surface, out, 0) == 0;
    const bool closed = SDL_RWclose(out) == 0;
    return encoded && closed;
}

}  // namespace engine::sdl
