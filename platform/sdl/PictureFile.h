// Picture files decoded for drawing: only PNG files, and only once their header shows a size the game
// draws, so a small file that claims a huge picture never reaches the decoder.
#pragma once

#include <string>

#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

// The decoded picture, or nullptr with SDL_GetError() saying why.
SdlPtr<SDL_Surface> loadPicture(const std::string& file);

}  // namespace engine::sdl
