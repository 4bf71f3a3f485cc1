// SDL's companion libraries, each opened on its first use: pictures (SDL_image), text (SDL_ttf) and
// sound (SDL_mixer). A run that never draws or plays maps none of them, nor the dozens of libraries
// they bring. Each table holds the few functions the game calls, under their own names.
#pragma once

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

namespace engine::sdl {

struct SdlImage {
    decltype(&::IMG_Load) IMG_Load;
    decltype(&::IMG_SavePNG_RW) IMG_SavePNG_RW;
};

struct SdlTtf {
    decltype(&::TTF_Init) TTF_Init;
    decltype(&::TTF_Quit) TTF_Quit;
    decltype(&::TTF_OpenFont) TTF_OpenFont;
    decltype(&::TTF_CloseFont) TTF_CloseFont;
    decltype(&::TTF_SizeUTF8) TTF_SizeUTF8;
    decltype(&::TTF_SetFontWrappedAlign) TTF_SetFontWrappedAlign;
    decltype(&::TTF_RenderUTF8_Blended_Wrapped) TTF_RenderUTF8_Blended_Wrapped;
};

struct SdlMixer {
    decltype(&::Mix_OpenAudio) Mix_OpenAudio;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels;
    decltype(&::Mix_ReserveChannels) Mix_ReserveChannels;
    decltype(&::Mix_LoadWAV) Mix_LoadWAV;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk;
    decltype(&::Mix_PlayChannel) Mix_PlayChannel;
    decltype(&::Mix_Volume) Mix_Volume;
    decltype(&::Mix_Pause) Mix_Pause;
    decltype(&::Mix_Resume) Mix_Resume;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel;
    decltype(&::Mix_Playing) Mix_Playing;
    decltype(&::Mix_Paused) Mix_Paused;
};

// Null when the library (or a function in it) is missing; SDL_GetError() then names what is missing.
const SdlImage* sdlImage();
const SdlTtf* sdlTtf();
const SdlMixer* sdlMixer();

// Writes a frame as a PNG file; false, with SDL_GetError() saying why, when it cannot: the file's
// last bytes reaching it is part of the write (a full disk often fails only there).
bool savePng(SDL_Surface* surface, const std::string& file);

}  // namespace engine::sdl
