// Decodes pictures through PictureFile (SDL_image, opened on the first picture); a file that fails
// stays remembered as missing.
#include "platform/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/sdl/PictureFile.h"

namespace engine::sdl {

namespace {
// Counts of see-through pixels above and left of each corner, so any rectangle is checked at once.
class SeeThroughCounts {
public:
    // The table has one more row and column than the picture. Row 0 and column 0 stay zero, so the
    // sums can read above and left of the first pixel without a special case.
    explicit SeeThroughCounts(const SDL_Surface& surface)
        : width_(surface.w), counts_(static_cast<std::size_t>((surface.w + 1) * (surface.h + 1)), 0) {
        for (int y = 0; y < surface.h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                              y * surface.pitch);
            // Each count is the one above plus the one to the left, minus the corner both include,
            // plus 1 when this pixel's alpha, the top byte, is below 255.
            for (int x = 0; x < surface.w; ++x)
                at(x + 1, y + 1) = ((row[x] >> 24) != 0xFF ? 1 : 0) + at(x, y + 1) + at(x + 1, y) - at(x, y);
        }
    }
    // Right and bottom are exclusive. The corner at left, top is subtracted twice, so it is added
    // back: in(1, 1, 3, 3) counts the four pixels with x and y of 1 or 2.
    int in(int left, int top, int right, int bottom) const {
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
    }

private:
    int& at(int x, int y) { return counts_[static_cast<std::size_t>(y * (width_ + 1) + x)]; }
    int at(int x, int y) const { return counts_[static_cast<std::size_t>(y * (width_ + 1) + x)]; }
    int width_;
    std::vector<int> counts_;
};

// The bounds start inside out and grow with each pixel that has some alpha. Right and bottom lie
// one past the last such pixel, so pixels at x 3 and 5 give left 3, right 6 and width 3. With no
// visible pixel, right stays 0 and the result is an empty rectangle.
SDL_Rect contentBounds(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

bool everyPixelOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          y * surface.pitch);
        if (!std::all_of(row, row + surface.w, [](Uint32 pixel) { return (pixel >> 24) == 0xFF; }))
            return false;
    }
    return true;
}

// For each inset from top and bottom, the smallest inset from the sides that leaves it opaque.
// A wholly opaque picture (most backgrounds) needs no counts, which take as much memory as its pixels.
SDL_Rect largestCentredOpaqueRect(const SDL_Surface& surface) {
    if (everyPixelOpaque(surface))
        return {0, 0, surface.w, surface.h};
    const SeeThroughCounts counts(surface);
    SDL_Rect best{};
    for (int dy = 0; dy < (surface.h + 1) / 2; ++dy) {
        for (int dx = 0; dx < (surface.w + 1) / 2; ++dx) {
            if (counts.in(dx, dy, surface.w - dx, surface.h - dy) != 0)
                continue;
            SDL_Rect found{dx, dy, surface.w - 2 * dx, surface.h - 2 * dy};
            if (found.w * found.h > best.w * best.h)
                best = found;
            break;
        }
    }
    return best;
}
}  // namespace

// Pixels decoded again and again must go back to the system when freed. glibc's malloc raises its
// threshold for giving a block a mapping of its own to the largest such block freed, and serves the
// next blocks of that size from its heap, where freed memory stays with the process; a threshold set
// once (to its starting 128 KiB) stays.
TextureCache::TextureCache(SDL_Renderer* renderer, bool sizedCopies)
    : renderer_(renderer), sizedCopies_(sizedCopies) {
#if defined(__GLIBC__)
    if (sizedCopies_)
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

const TextureCache::Picture* TextureCache::get(const std::string& file) {
    auto found = pictures_.find(file);
    if (found == pictures_.end())
        found = pictures_.emplace(file, decode(file)).first;
    const Picture& picture = found->second;
    return picture.file.empty() ? nullptr : &picture;
}

SDL_Texture* TextureCache::texture(const Picture& picture) {
    if (!picture.texture && sizedCopies_ && pixelsOf(picture))
        picture.texture = textureFrom(*picture.pixels);
    return picture.texture.get();
}

SDL_Surface* TextureCache::pixelsOf(const Picture& picture) {
    if (!picture.pixels && sizedCopies_) {
        picture.pixels = decodedPixels(picture.file);
        held_.push_back(&picture);
    }
    return picture.pixels.get();
}

void TextureCache::endFrame() {
    for (const Picture* picture : held_)
        letGo(*picture);
    held_.clear();
}

SdlPtr<SDL_Surface> TextureCache::decodedPixels(const std::string& file) {
    SdlPtr<SDL_Surface> decoded = loadPicture(file);
    if (!decoded) {
        SDL_Log("picture not drawn, cannot read %s: %s", file.c_str(), SDL_GetError());
        return nullptr;
    }
    SdlPtr<SDL_Surface> pixels(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels)
        SDL_Log("picture not drawn, cannot convert %s: %s", file.c_str(), SDL_GetError());
    return pixels;
}

SdlPtr<SDL_Texture> TextureCache::textureFrom(SDL_Surface& pixels) const {
    SdlPtr<SDL_Texture> made(SDL_CreateTextureFromSurface(renderer_, &pixels));
    if (made)
        prepareForDrawing(made.get());
    else
        SDL_Log("picture not drawn, cannot make its texture: %s", SDL_GetError());
    return made;
}

TextureCache::Picture TextureCache::decode(const std::string& file) const {
    Picture picture;
    picture.pixels = decodedPixels(file);
    if (!picture.pixels)
        return Picture{};
    picture.file = file;
    picture.width = picture.pixels->w;
    picture.height = picture.pixels->h;
    if (!sizedCopies_) {
        picture.texture = textureFrom(*picture.pixels);
        if (!picture.texture)
            return Picture{};
        picture.pixels.reset();
        return picture;
    }
    picture.opaqueMiddle = largestCentredOpaqueRect(*picture.pixels);
    picture.content = contentBounds(*picture.pixels);
    picture.opaque = picture.opaqueMiddle.w == picture.width && picture.opaqueMiddle.h == picture.height;
    // A frame looks for hidden parts before it makes any copy: were the pixels kept from here, it
    // would hold every picture's at once. Its copies decode them again, picture by picture.
    picture.pixels.reset();
    return picture;
}

void prepareForDrawing(SDL_Texture* texture) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// SDL multiplies the texture's own pixels by these values, so a white texture takes on the colour
// itself and 255 leaves a channel unchanged.
void tint(SDL_Texture* texture, const SDL_Color& color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace engine::sdl
