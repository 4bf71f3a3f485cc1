// Draws a frame with an SDL renderer: the engine's draw list back to front, then the overlays (the
// advert, the toast, the focus ring).
// Shared by the windowed and the headless backend.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/drawing.h"
#include "platform/sdl/AdvertOverlay.h"
#include "platform/sdl/CoverageGrid.h"
#include "platform/sdl/FocusRingOverlay.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SizedPictureCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/ToastOverlay.h"

namespace engine::sdl {

class Renderer {
public:
    // Labels whose own font is missing are drawn in the game's main font, found in the resources folder.
    // `softwareFrame`, when given, returns the 32-bit surface (ARGB8888 or XRGB8888) that `target`
    // draws into in software: the renderer then copies most pictures into it itself.
    explicit Renderer(SDL_Renderer* target, std::function<SDL_Surface*()> softwareFrame = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the target and draws the current frame; presenting it is the caller's business.
    void drawFrame(Vec2 screenPixels);
    // Frees the sized copies, for a caller that draws seldom: the next frame makes those it needs.
    void dropSizedCopies() { sized_.clear(); }

private:
    // The engine's world-to-screen mapping, taken once per frame.
    struct View {
        Vec2 origin;  // screen pixel of the world origin
        float pixelsPerUnit;
        Vec2 toScreen(Vec2 world) const {
            return {origin.x + world.x * pixelsPerUnit, origin.y - world.y * pixelsPerUnit};
        }
    };

    void drawPicture(const DrawItem& item, const View& view);
    // The software path: an unscaled copy of the picture at its drawn size, for pictures that are
    // neither turned nor mirrored.
    static bool drawnAsSizedCopy(const DrawItem& item);
    static SDL_Rect pixelRect(const DrawItem& item, const View& view);
    // Front to back: which parts of each sized copy pictures in front leave to be seen.
    void findVisibleParts(const View& view, Vec2 screenPixels);
    static int softEdgeOfSizedCopy(const SDL_Rect& drawn, const TextureCache::Picture& picture);
    static SDL_Rect within(const SDL_Rect& drawn, const TextureCache::Picture& picture, const SDL_Rect& part,
                           int margin);
    // False when no sized copy can be made (one larger than the cache may hold): SDL draws it then.
    bool copySized(const DrawItem& item, const TextureCache::Picture& picture, SDL_Rect destination,
                   float fill);
    // The part of a sized copy kept: all of it, or for a copy with more pixels than the view, where
    // stretchWindow gives SDL's pixels, only the part the view shows.
    SDL_Rect keptPart(const SDL_Rect& drawn) const;
    // Into the frame itself, after what SDL still has queued, within the view's clip.
    void copyInto(const SizedPicture& copy, SDL_Point at, const SDL_Rect& part, SDL_Color tint);
    // True when the item is drawn in the colour it had last frame (or is new): its tint is then baked
    // into its sized copy, and only what fades or changes colour is tinted per draw.
    bool tintIsSteady(const DrawItem& item, std::uint32_t tint);
    void drawText(const DrawItem& item, const View& view);

    // Open for as long as the renderer: declared first, so it closes after the cached fonts.
    struct FontLibrary {
        FontLibrary();
        ~FontLibrary();
    };

    SDL_Renderer* target_;
    std::function<SDL_Surface*()> softwareFrame_;
    bool software_;
    SDL_Surface* frame_ = nullptr;  // this frame's software surface
    SDL_Rect clip_{};               // this frame's view
    FontLibrary fontLibrary_;
    TextureCache pictures_;
    SizedPictureCache sized_;
    CoverageGrid coverage_;
    // By draw item: its parts left to be seen, visibleParts_[first] up to [end] (none: all hidden).
    struct VisibleParts {
        std::uint32_t first = 0;
        std::uint32_t end = 0;
        const TextureCache::Picture* lastCopyOf = nullptr;  // its picture, when no later item copies it
    };
    std::vector<VisibleParts> visibility_;
    std::unordered_set<const TextureCache::Picture*> sizedPictures_;  // met so far, front to back
    std::vector<SDL_Rect> visibleParts_;
    std::unordered_map<const Object*, std::uint32_t> lastTints_;
    std::string drawnScene_;  // the sized copies belong to this scene
    TextCache texts_;
    AdvertOverlay advert_;
    ToastOverlay toast_;
    FocusRingOverlay focusRing_;
    std::vector<DrawItem> items_;
};

}  // namespace engine::sdl
