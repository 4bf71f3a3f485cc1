// Runs found once when the copy is made; drawing walks, in each row inside the clip, only the runs
// that reach into it.
#include "platform/sdl/SizedPicture.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/PixelMath.h"

namespace engine::sdl {

namespace {
enum class Seen { Through, Blended, Opaque };

// Only the top byte decides: 0x80FFFFFF has alpha 128 and is Blended, whatever its colour.
Seen seenAs(Uint32 argb) {
    const Uint32 alpha = argb >> 24;
    return alpha == 0 ? Seen::Through : alpha == 255 ? Seen::Opaque : Seen::Blended;
}

// The pitch counts bytes and may exceed width × 4, so the step is made on a byte pointer.
Uint32* frameRow(SDL_Surface& frame, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame.pixels) + y * frame.pitch);
}
}  // namespace

// Needs a non-null surface. Scans each row once for stretches of one kind: alphas 0, 255, 255, 128
// give the runs {1, 2, true} and {3, 1, false}.
SizedPicture::SizedPicture(SdlPtr<SDL_Surface> pixels) : pixels_(std::move(pixels)) {
    rowStarts_.reserve(static_cast<std::size_t>(pixels_->h) + 1);
    for (int y = 0; y < pixels_->h; ++y) {
        rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const Uint32* pixel = row(y);
        for (int x = 0; x < pixels_->w;) {
            const Seen kind = seenAs(pixel[x]);
            int end = x + 1;
            while (end < pixels_->w && seenAs(pixel[end]) == kind)
                ++end;
            if (kind != Seen::Through)
                runs_.push_back({x, end - x, kind == Seen::Opaque});
            x = end;
        }
    }
    // Closes the last row, so draw() can read entry y + 1 for every row; a row without runs has
    // two equal entries.
    rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

std::size_t SizedPicture::bytes() const {
    return static_cast<std::size_t>(pixels_->h) * static_cast<std::size_t>(pixels_->pitch) +
           runs_.size() * sizeof(Run) + rowStarts_.size() * sizeof(std::uint32_t);
}

const Uint32* SizedPicture::row(int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch);
}

void SizedPicture::draw(SDL_Surface& frame, SDL_Point at, const SDL_Rect& clip, SDL_Color tint) const {
    // The part drawn, in the picture's own pixels.
    const int left = std::max({at.x, clip.x, 0}) - at.x;
    const int top = std::max({at.y, clip.y, 0}) - at.y;
    // With a picture 20 wide at x = -5 and a clip from 0 to 10, left is 5 and right is 15: columns
    // 5 to 14 land on frame columns 0 to 9.
    const int right = std::min({at.x + pixels_->w, clip.x + clip.w, frame.w}) - at.x;
    const int bottom = std::min({at.y + pixels_->h, clip.y + clip.h, frame.h}) - at.y;
    // An empty height needs no such check, as the loop below then does not run.
    if (left >= right)
        return;
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int y = top; y < bottom; ++y) {
        const Uint32* sourceRow = row(y);
        Uint32* frameLine = frameRow(frame, at.y + y);
        auto run = runs_.begin() + rowStarts_[static_cast<std::size_t>(y)];
        const auto rowEnd = runs_.begin() + rowStarts_[static_cast<std::size_t>(y) + 1];
        // Runs lie in order of x, so those ending left of the clip come first, and the next loop
        // can stop at the first one past the right edge.
        while (run != rowEnd && run->x + run->length <= left)
            ++run;
        for (; run != rowEnd && run->x < right; ++run) {
            const int from = std::max(left, run->x);
            const int count = std::min(right, run->x + run->length) - from;
            const Uint32* source = sourceRow + from;
            Uint32* destination = frameLine + (at.x + from);
            if (untinted && run->opaque) {
                std::memcpy(destination, source, static_cast<std::size_t>(count) * 4);
            } else if (untinted) {
                blendRow(source, destination, count);
            } else {
                // The opaque flag describes the untinted pixels; a tint with alpha below 255 can
                // make them translucent, so alpha is tested again after tinting.
                for (int i = 0; i < count; ++i) {
                    const Uint32 pixel = modulated(source[i], tint);
                    destination[i] = (pixel >> 24) == 255 ? pixel : blended(pixel, destination[i]);
                }
            }
        }
    }
}

}  // namespace engine::sdl
