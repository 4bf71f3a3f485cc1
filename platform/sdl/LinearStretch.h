// A window of a picture stretched with SDL's linear filter, without stretching the rest: a picture
// drawn larger than the frame needs only the part the frame shows. Each pixel is the one
// SDL_SoftStretchLinear gives at that place of the whole stretch on a machine where SDL stretches with
// its vector code (SSE2 or NEON), whose arithmetic this follows.
#pragma once

#include <SDL.h>

namespace engine::sdl {

// True where SDL stretches with its vector code, so that stretchWindow gives SDL's own pixels.
bool stretchWindowMatchesSdl();

// Fills `window` (ARGB8888) with the pixels from `at` on of `source` (ARGB8888) stretched to
// width × height; the window lies inside that stretch.
void stretchWindow(const SDL_Surface& source, int width, int height, SDL_Point at, SDL_Surface& window);

}  // namespace engine::sdl
