// Blocks of 8 × 8 pixels: a picture is skipped only when every block it touches is covered.
#include "platform/sdl/CoverageGrid.h"

#include <algorithm>
#include <cstddef>

namespace engine::sdl {

// Keeps one byte for each 8 × 8 block of the screen and tells which part of a rectangle is still
// unhidden. Every rounding errs towards drawing too much: cover shrinks a rectangle to whole
// blocks, while hides and appendVisibleParts widen theirs to each block touched. Marks only add up
// until the next reset, so a caller must reset first, then go front to back, asking about a
// picture before covering with it.
void CoverageGrid::reset(int screenWidth, int screenHeight) {
    width_ = screenWidth;
    height_ = screenHeight;
    // Rounded up, so a strip narrower than a block at the right edge still gets a column: 1083
    // pixels give 136 columns, the last only 3 pixels wide.
    columns_ = (screenWidth + blockPixels - 1) / blockPixels;
    rows_ = (screenHeight + blockPixels - 1) / blockPixels;
    covered_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

bool CoverageGrid::hides(const SDL_Rect& rect) const {
    const int left = std::max(0, rect.x);
    const int top = std::max(0, rect.y);
    const int right = std::min(width_, rect.x + rect.w);
    const int bottom = std::min(height_, rect.y + rect.h);
    if (left >= right || top >= bottom)
        return true;
    // The last row comes from the last pixel, bottom - 1: a rectangle ending at 16 touches rows 0
    // and 1, not 2.
    for (int row = top / blockPixels; row <= (bottom - 1) / blockPixels; ++row)
        for (int column = left / blockPixels; column <= (right - 1) / blockPixels; ++column)
            if (!covered(row, column))
                return false;
    return true;
}

void CoverageGrid::cover(const SDL_Rect& opaque) {
    // Blocks wholly inside; a block cut by the screen's edge counts by its part on the screen.
    const int firstColumn = (std::max(0, opaque.x) + blockPixels - 1) / blockPixels;
    const int firstRow = (std::max(0, opaque.y) + blockPixels - 1) / blockPixels;
    // The ends are exclusive and rounded down: x 5 and width 20 give first column 1 and end column
    // 3, so pixels 8 to 23 are marked.
    const int right = opaque.x + opaque.w;
    const int bottom = opaque.y + opaque.h;
    const int endColumn = right >= width_ ? columns_ : right / blockPixels;
    const int endRow = bottom >= height_ ? rows_ : bottom / blockPixels;
    for (int row = firstRow; row < endRow; ++row)
        for (int column = firstColumn; column < endColumn; ++column)
            covered_[static_cast<std::size_t>(row * columns_ + column)] = 1;
}

void CoverageGrid::appendVisibleParts(const SDL_Rect& rect, std::vector<SDL_Rect>& parts) const {
    const int left = std::max(0, rect.x);
    const int top = std::max(0, rect.y);
    const int right = std::min(width_, rect.x + rect.w);
    const int bottom = std::min(height_, rect.y + rect.h);
    if (left >= right || top >= bottom)
        return;
    const int lastColumn = (right - 1) / blockPixels;
    std::size_t above = parts.size();  // the parts of the row of blocks above begin here
    for (int row = top / blockPixels; row <= (bottom - 1) / blockPixels; ++row) {
        const int rowTop = std::max(top, row * blockPixels);
        const int rowBottom = std::min(bottom, (row + 1) * blockPixels);
        const std::size_t first = parts.size();
        for (int column = left / blockPixels; column <= lastColumn; ++column) {
            if (covered(row, column))
                continue;
            const int from = column;
            // Moves the outer loop's own counter to the last block of the run, so the scan goes on
            // behind it.
            while (column < lastColumn && !covered(row, column + 1))
                ++column;
            const int partLeft = std::max(left, from * blockPixels);
            const int partRight = std::min(right, (column + 1) * blockPixels);
            parts.push_back({partLeft, rowTop, partRight - partLeft, rowBottom - rowTop});
        }
        // Rows merge when their parts agree in number, x and width. After a merge `above` stays
        // put, so a third like row joins the same parts; a fully covered row breaks the chain,
        // which keeps merged parts without gaps.
        const bool likeAbove =
                first - above == parts.size() - first && first > above &&
                std::equal(parts.begin() + static_cast<std::ptrdiff_t>(above),
                           parts.begin() + static_cast<std::ptrdiff_t>(first),
                           parts.begin() + static_cast<std::ptrdiff_t>(first),
                           [](const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.w == b.w; });
        if (likeAbove) {
            for (std::size_t i = above; i < first; ++i)
                parts[i].h += rowBottom - rowTop;
            parts.resize(first);
        } else {
            above = first;
        }
    }
}

}  // namespace engine::sdl
