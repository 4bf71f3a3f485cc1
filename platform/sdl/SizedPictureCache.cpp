// Sized, tinted copies of pictures: stretched once with SDL's linear filter, tinted once, kept
// within a memory bound.
#include "platform/sdl/SizedPictureCache.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/sdl/LinearStretch.h"
#include "platform/sdl/PixelMath.h"

namespace engine::sdl {

namespace {
// Alpha counts too: white at alpha 254 still has to be multiplied in.
bool isWhite(SDL_Color c) {
    return packedColor(c) == 0xFFFFFFFFu;
}

void multiply(SDL_Surface& surface, SDL_Color tint) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            row[x] = modulated(row[x], tint);
    }
}
}  // namespace

// Multiplying before each field is mixed in makes their order count, so 20 × 10 generally hashes
// apart from 10 × 20. Keys that collide are still told apart by operator==, which compares all
// fields.
std::size_t SizedPictureCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<const void*>()(key.picture);
    for (std::size_t part : {static_cast<std::size_t>(key.width), static_cast<std::size_t>(key.height),
                             static_cast<std::size_t>(key.tint), static_cast<std::size_t>(key.keptX),
                             static_cast<std::size_t>(key.keptY), static_cast<std::size_t>(key.keptWidth),
                             static_cast<std::size_t>(key.keptHeight)})
        h = h * 1000003u ^ part;
    return h;
}

const SizedPicture* SizedPictureCache::get(TextureCache& pictures, const TextureCache::Picture& picture,
                                           int width, int height, SDL_Color tint, const SDL_Rect& kept) {
    // The picture is known by its address, so a copy holds good only while that address means the
    // same picture.
    const Key key{&picture, width, height, packedColor(tint), kept.x, kept.y, kept.w, kept.h};
    auto found = copies_.find(key);
    if (found == copies_.end()) {
        // Checked before any decoding or stretching, on the pixels alone: 4096 × 6144 takes
        // exactly the default 96 MiB and still goes on.
        const std::size_t pixelBytes = static_cast<std::size_t>(kept.w) * static_cast<std::size_t>(kept.h) * 4;
        if (pixelBytes > byteLimit_)
            return nullptr;
        SDL_Surface* source = pictures.pixelsOf(picture);
        if (!source)
            return nullptr;
        SdlPtr<SDL_Surface> pixels = make(*source, width, height, tint, kept);
        if (!pixels)
            return nullptr;
        SizedPicture sized(std::move(pixels));
        // The size is taken before the move, which empties `sized`. When this frame's copies alone
        // fill the limit, nothing more can be dropped and the total may pass it.
        makeRoomFor(sized.bytes());
        bytes_ += sized.bytes();
        found = copies_.emplace(key, Copy{std::move(sized), frame_}).first;
    }
    found->second.lastFrame = frame_;
    // Map nodes do not move, so the pointer survives later insertions; it holds until the copy is
    // dropped in a later frame or clear() runs.
    return &found->second.picture;
}

SdlPtr<SDL_Surface> SizedPictureCache::make(SDL_Surface& source, int width, int height, SDL_Color tint,
                                            const SDL_Rect& kept) {
    SdlPtr<SDL_Surface> sized(SDL_CreateRGBSurfaceWithFormat(0, kept.w, kept.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sized)
        return nullptr;
    const bool whole = kept.x == 0 && kept.y == 0 && kept.w == width && kept.h == height;
    if (width == source.w && height == source.h) {
        // Without this, a source set to blend would be mixed into the new surface's transparent
        // black instead of copied with its alpha. The mode stays set on the source.
        SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
        SDL_Rect from = kept;
        SDL_BlitSurface(&source, &from, sized.get(), nullptr);
    } else if (!whole) {
        stretchWindow(source, width, height, {kept.x, kept.y}, *sized);
    } else if (SDL_SoftStretchLinear(&source, nullptr, sized.get(), nullptr) != 0) {
        return nullptr;
    }
    if (!isWhite(tint))
        multiply(*sized, tint);
    return sized;
}

// Drops the copies drawn longest ago, never one of this frame's.
void SizedPictureCache::makeRoomFor(std::size_t bytes) {
    if (bytes_ + bytes <= byteLimit_)
        return;
    // Keys are gathered first, since the map itself has no order by age.
    std::vector<std::pair<std::uint64_t, Key>> byAge;
    for (const auto& [key, copy] : copies_)
        if (copy.lastFrame < frame_)
            byAge.emplace_back(copy.lastFrame, key);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastFrame, key] : byAge) {
        if (bytes_ + bytes <= byteLimit_)
            break;
        auto copy = copies_.find(key);
        // Subtracted before the erase destroys the picture; it is the amount get() added, as a
        // copy does not change once made.
        bytes_ -= copy->second.picture.bytes();
        copies_.erase(copy);
    }
}

// Pointers handed out by get() must not be used after this.
void SizedPictureCache::clear() {
    copies_.clear();
    bytes_ = 0;
}

}  // namespace engine::sdl
