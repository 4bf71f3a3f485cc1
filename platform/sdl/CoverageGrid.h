// The screen in blocks, marked where opaque pictures nearer the viewer already hide everything, so a
// software frame can skip the pictures nobody would see (the lower layers of a full board).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

class CoverageGrid {
public:
    // An empty grid over a screen of this many pixels; keeps its storage between frames.
    void reset(int screenWidth, int screenHeight);
    // True when every pixel of the rectangle on the screen is already hidden (or it is off screen).
    bool hides(const SDL_Rect& rect) const;
    // Marks the blocks lying wholly inside this opaque rectangle.
    void cover(const SDL_Rect& opaque);
    // Appends rectangles that together hold every pixel of `rect` on the screen not yet hidden: the
    // runs of uncovered blocks along each row of blocks, a row alike to the one above merged into it.
    void appendVisibleParts(const SDL_Rect& rect, std::vector<SDL_Rect>& parts) const;

    static constexpr int blockPixels = 8;

private:
    bool covered(int row, int column) const {
        return covered_[static_cast<std::size_t>(row * columns_ + column)] != 0;
    }

    int columns_ = 0;
    int rows_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> covered_;
};

}  // namespace engine::sdl
