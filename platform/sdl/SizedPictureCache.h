// Copies of pictures at the pixel size they are drawn, with their tint baked in, so a software frame
// copies them unscaled instead of stretching and tinting every picture of every frame.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/sdl/SizedPicture.h"
#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

// A colour as one number, red in the top byte: the key of a tint.
inline std::uint32_t packedColor(SDL_Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

class SizedPictureCache {
public:
    // Copies are dropped, least recently drawn first, once together they would pass the limit.
    static constexpr std::size_t defaultByteLimit = 96u << 20;

    explicit SizedPictureCache(std::size_t byteLimit = defaultByteLimit) : byteLimit_(byteLimit) {}

    // The part `kept` of the picture at width × height pixels, with `tint` multiplied in, made on first
    // use from the picture's pixels (`pictures` decodes them again when they were let go); nullptr when
    // it cannot be made, or when it alone would pass the limit (the caller draws it another way). A part
    // smaller than the whole is cut with stretchWindow, so only where that gives SDL's pixels.
    const SizedPicture* get(TextureCache& pictures, const TextureCache::Picture& picture, int width,
                            int height, SDL_Color tint, const SDL_Rect& kept);
    // Marks the start of a frame: copies drawn before it may make room for new ones.
    void beginFrame() { ++frame_; }
    // Frees every copy (a new scene draws other pictures).
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    struct Key {
        const TextureCache::Picture* picture;
        int width;
        int height;
        std::uint32_t tint;
        int keptX, keptY, keptWidth, keptHeight;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Copy {
        SizedPicture picture;
        std::uint64_t lastFrame = 0;
    };

    static SdlPtr<SDL_Surface> make(SDL_Surface& source, int width, int height, SDL_Color tint,
                                    const SDL_Rect& kept);
    void makeRoomFor(std::size_t bytes);

    std::size_t byteLimit_;
    std::unordered_map<Key, Copy, KeyHash> copies_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
