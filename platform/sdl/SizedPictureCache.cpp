// Sized, tinted copies of pictures: stretched once with SDL's linear filter, tinted once, kept
// within a memory bound.
#include "platform/sdl/SizedPictureCache.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine::sdl {

namespace {
bool isWhite(SDL_Color c) {
    return packedColor(c) == 0xFFFFFFFFu;
}

// The same product SDL's modulating blitters take per pixel: channel × tint / 255.
void multiply(SDL_Surface& surface, SDL_Color tint) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            Uint32 p = row[x];
            Uint32 a = ((p >> 24) & 0xFF) * tint.a / 255;
            Uint32 r = ((p >> 16) & 0xFF) * tint.r / 255;
            Uint32 g = ((p >> 8) & 0xFF) * tint.g / 255;
            Uint32 b = (p & 0xFF) * tint.b / 255;
            row[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
}
}  // namespace

std::size_t SizedPictureCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<const void*>()(key.picture);
    for (std::size_t part : {static_cast<std::size_t>(key.width), static_cast<std::size_t>(key.height),
                             static_cast<std::size_t>(key.tint)})
        h = h * 1000003u ^ part;
    return h;
}

SDL_Texture* SizedPictureCache::get(const TextureCache::Picture& picture, int width, int height,
                                    SDL_Color tint) {
    const Key key{&picture, width, height, packedColor(tint)};
    auto found = copies_.find(key);
    if (found == copies_.end()) {
        const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        if (bytes > byteLimit_)
            return nullptr;
        makeRoomFor(bytes);
        SdlPtr<SDL_Texture> texture = make(picture, width, height, tint);
        if (!texture)
            return nullptr;
        bytes_ += bytes;
        found = copies_.emplace(key, Copy{std::move(texture), bytes, frame_}).first;
    }
    found->second.lastFrame = frame_;
    return found->second.texture.get();
}

SdlPtr<SDL_Texture> SizedPictureCache::make(const TextureCache::Picture& picture, int width, int height,
                                            SDL_Color tint) const {
    SdlPtr<SDL_Surface> sized(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sized)
        return nullptr;
    SDL_Surface* source = picture.pixels.get();
    if (width == source->w && height == source->h) {
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(source, nullptr, sized.get(), nullptr);
    } else if (SDL_SoftStretchLinear(source, nullptr, sized.get(), nullptr) != 0) {
        return nullptr;
    }
    if (!isWhite(tint))
        multiply(*sized, tint);
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, sized.get()));
    if (texture)
        SDL_SetTextureBlendMode(texture.get(),
                                picture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

// Drops the copies drawn longest ago, never one of this frame's.
void SizedPictureCache::makeRoomFor(std::size_t bytes) {
    if (bytes_ + bytes <= byteLimit_)
        return;
    std::vector<std::pair<std::uint64_t, Key>> byAge;
    for (const auto& [key, copy] : copies_)
        if (copy.lastFrame < frame_)
            byAge.emplace_back(copy.lastFrame, key);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastFrame, key] : byAge) {
        if (bytes_ + bytes <= byteLimit_)
            break;
        auto copy = copies_.find(key);
        bytes_ -= copy->second.bytes;
        copies_.erase(copy);
    }
}

void SizedPictureCache::clear() {
    copies_.clear();
    bytes_ = 0;
}

}  // namespace engine::sdl
