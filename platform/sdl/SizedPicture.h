// A picture at the pixel size it is drawn, kept as rows of runs so a software frame copies its opaque
// runs whole, blends only its soft edges and skips what is see-through.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

class SizedPicture {
public:
    // Takes the ARGB8888 pixels over.
    explicit SizedPicture(SdlPtr<SDL_Surface> pixels);

    // Draws the picture with its top-left corner at `at` into a 32-bit frame whose red, green and blue
    // sit as in ARGB8888, only inside `clip`; each pixel multiplied by `tint` first (white: as it is).
    void draw(SDL_Surface& frame, SDL_Point at, const SDL_Rect& clip, SDL_Color tint) const;

    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    std::size_t bytes() const;

private:
    // Pixels of one row that all let nothing through, or all blend; see-through pixels are in none.
    struct Run {
        int x;
        int length;
        bool opaque;
    };

    const Uint32* row(int y) const;

    SdlPtr<SDL_Surface> pixels_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStarts_;  // row y's runs are runs_[rowStarts_[y]] up to rowStarts_[y + 1]
};

}  // namespace engine::sdl
