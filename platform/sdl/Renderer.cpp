// Rasterises draw items: pictures stretched, rotated, tinted and cut by their fill amount; text
// shaped at the pixel size its letter height has on this screen.
#include "platform/sdl/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/sdl/LinearStretch.h"
#include "platform/sdl/SdlCompanions.h"

namespace engine::sdl {

namespace {
// Clamping comes first, so a level outside 0 to 1 cannot wrap round in the byte. Halves round up:
// 0.5 gives 127.5 and so 128.
Uint8 toByte(float unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

SDL_Color toBytes(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

constexpr SDL_Color white{255, 255, 255, 255};

// A negative size mirrors that axis. The drawing code takes the absolute size for the extent, so
// the sign has no other effect there.
int flipOf(const DrawItem& item) {
    return (item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
}

// `pivot` is relative to `destination`; rotation is counter-clockwise degrees, SDL's is clockwise.
void copy(SDL_Renderer* target, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& destination,
          float rotation, SDL_FPoint pivot, SDL_RendererFlip flip) {
    if (rotation == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(target, texture, &source, &destination);
    else
        SDL_RenderCopyExF(target, texture, &source, &destination, -rotation, &pivot, flip);
}
}  // namespace

Renderer::FontLibrary::FontLibrary() {
    const SdlTtf* ttf = sdlTtf();
    if (!ttf || ttf->TTF_Init() != 0)
        SDL_Log("text not drawn, the font library failed: %s", SDL_GetError());
}

Renderer::FontLibrary::~FontLibrary() {
    if (const SdlTtf* ttf = sdlTtf())
        ttf->TTF_Quit();
}

// software_ is read from the member because the parameter has been moved from by then. Members are
// built in the order the class declares them, so the font library opens before texts_, and
// pictures_ and texts_ exist before the advert takes them.
Renderer::Renderer(SDL_Renderer* target, std::function<SDL_Surface*()> softwareFrame)
    : target_(target),
      softwareFrame_(std::move(softwareFrame)),
      software_(static_cast<bool>(softwareFrame_)),
      pictures_(target, software_),
      texts_(target, resourcesFolder() + "/Fonts/NotoSans.ttf"),
      advert_(target, pictures_, texts_),
      toast_(target),
      focusRing_(target) {}

void Renderer::drawFrame(Vec2 screenPixels) {
    Vec2 origin = worldToScreen({});
    // Screen y grows downwards, so the point one unit up has the smaller y: the origin at 540 and
    // that point at 440 give 100 pixels per unit, used for both axes.
    View view{origin, origin.y - worldToScreen({0, 1, 0}).y};
    collectDrawItems(items_);
    // The tints are keyed by object address, which an object of the new scene may reuse, so they
    // go together with the old scene's copies.
    if (activeScene() != drawnScene_) {
        drawnScene_ = activeScene();
        sized_.clear();
        lastTints_.clear();
    }
    sized_.beginFrame();
    if (software_) {
        frame_ = softwareFrame_();
        // Has to run before the clear and the drawing loop: the first asks coverage_ whether the
        // screen is hidden, the second reads visibility_.
        findVisibleParts(view, screenPixels);
    }
    // Around a letterboxed view the screen shows the camera's background colour and nothing else; an
    // opaque background over the whole screen makes clearing it first wasted work.
    const Viewport viewport = engine::viewport();
    const bool viewFillsScreen = viewport.rect.origin == Vec2{} && viewport.rect.size == screenPixels;
    if (!software_ || !viewFillsScreen ||
        !coverage_.hides({0, 0, static_cast<int>(screenPixels.x), static_cast<int>(screenPixels.y)})) {
        const SDL_Color surround = toBytes(viewport.surround);
        SDL_SetRenderDrawColor(target_, surround.r, surround.g, surround.b, 255);
        SDL_RenderClear(target_);
    }
    // Set before any item is drawn, because keptPart() and copyInto() cut to it themselves: pixels
    // written straight into the frame do not pass through SDL's clip.
    clip_ = {static_cast<int>(viewport.rect.origin.x), static_cast<int>(viewport.rect.origin.y),
             static_cast<int>(viewport.rect.size.x), static_cast<int>(viewport.rect.size.y)};
    SDL_RenderSetClipRect(target_, &clip_);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        // An empty range means hidden for sized copies alone. Text and turned or mirrored pictures
        // also have one, as findVisibleParts() skips them, so the kind must be tested too.
        const bool hidden = software_ && drawnAsSizedCopy(item) && visibility_[i].first == visibility_[i].end;
        if (!hidden && item.kind == DrawItem::Kind::Text)
            drawText(item, view);
        else if (!hidden)
            drawPicture(item, view);
        // A picture's pixels go after this frame's last copy of it.
        if (software_ && visibility_[i].lastCopyOf)
            TextureCache::letGo(*visibility_[i].lastCopyOf);
    }
    // The overlays may draw outside the view, over the bars of a letterboxed screen. The caches
    // end their frame last, since the overlays still use them.
    SDL_RenderSetClipRect(target_, nullptr);
    advert_.draw(screenPixels);
    toast_.draw(texts_, screenPixels);
    focusRing_.draw(screenPixels);
    texts_.endFrame();
    pictures_.endFrame();
}

void Renderer::drawPicture(const DrawItem& item, const View& view) {
    float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
    const TextureCache::Picture* picture = pictures_.get(item.sprite->file);
    if (!picture || fill <= 0)
        return;
    int flip = flipOf(item);
    // SDL draws what has no sized copy: turned or mirrored pictures, and copies too large to keep.
    if (software_ && drawnAsSizedCopy(item) && copySized(item, *picture, pixelRect(item, view), fill))
        return;
    Vec2 center = view.toScreen(item.center);
    float width = std::abs(item.size.x) * view.pixelsPerUnit;
    float height = std::abs(item.size.y) * view.pixelsPerUnit;
    // The fill cuts source and destination from the right by the same share, so the picture is not
    // squeezed: at 0.25, a picture 200 wide drawn 80 wide shows its left 50 columns in 20 pixels.
    // At least one source column is kept for a tiny fill.
    SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(picture->width * fill))), picture->height};
    SDL_FRect destination{center.x - width / 2, center.y - height / 2, width * fill, height};
    SDL_Texture* texture = pictures_.texture(*picture);
    if (!texture)
        return;
    tint(texture, toBytes(item.color));
    // The pivot is the middle of the full width, not of the filled part, so a turned picture stays
    // in place while its fill changes.
    copy(target_, texture, source, destination, item.rotation, {width / 2, height / 2},
         static_cast<SDL_RendererFlip>(flip));
}

// Rounds both edges and takes the size from them, so that pictures sharing an edge meet without a
// gap. Edges at 10.4 and 20.6 give x 10 and width 11, and a neighbour starting at 20.6 begins at
// 21. Callers pass items that are not mirrored, so the size is not negative.
SDL_Rect Renderer::pixelRect(const DrawItem& item, const View& view) {
    Vec2 center = view.toScreen(item.center);
    float halfWidth = item.size.x * view.pixelsPerUnit / 2;
    float halfHeight = item.size.y * view.pixelsPerUnit / 2;
    SDL_Rect rect{static_cast<int>(std::lround(center.x - halfWidth)),
                  static_cast<int>(std::lround(center.y - halfHeight)), 0, 0};
    rect.w = static_cast<int>(std::lround(center.x + halfWidth)) - rect.x;
    rect.h = static_cast<int>(std::lround(center.y + halfHeight)) - rect.y;
    return rect;
}

bool Renderer::drawnAsSizedCopy(const DrawItem& item) {
    return item.kind != DrawItem::Kind::Text && item.rotation == 0 && flipOf(item) == SDL_FLIP_NONE;
}

// Front to back: a sized copy is seen only in the blocks not yet hidden; a whole, fully opaque one
// hides the blocks inside its opaque middle from everything behind it.
void Renderer::findVisibleParts(const View& view, Vec2 screenPixels) {
    visibility_.assign(items_.size(), VisibleParts{});
    visibleParts_.clear();
    sizedPictures_.clear();
    coverage_.reset(static_cast<int>(screenPixels.x), static_cast<int>(screenPixels.y));
    for (std::size_t i = items_.size(); i-- > 0;) {
        const DrawItem& item = items_[i];
        if (!drawnAsSizedCopy(item))
            continue;
        const TextureCache::Picture* picture = pictures_.get(item.sprite->file);
        if (!picture)
            continue;
        // Walking from the front, the first meeting with a picture is its last copy in drawing
        // order; drawFrame() lets the pixels go after that item, even when it is hidden.
        if (sizedPictures_.insert(picture).second)
            visibility_[i].lastCopyOf = picture;
        const SDL_Rect rect = pixelRect(item, view);
        // What shows of it, as far out as stretching spreads its edge, but never past its rectangle.
        const int softEdge = softEdgeOfSizedCopy(rect, *picture);
        const SDL_Rect content = within(rect, *picture, picture->content, softEdge);
        SDL_Rect shows{};
        SDL_IntersectRect(&rect, &content, &shows);
        // The item's parts are taken before it is added to the coverage, or it would hide itself.
        // They lie in one run of visibleParts_, so two indices describe them.
        visibility_[i].first = static_cast<std::uint32_t>(visibleParts_.size());
        coverage_.appendVisibleParts(shows, visibleParts_);
        visibility_[i].end = static_cast<std::uint32_t>(visibleParts_.size());
        // The alpha is tested as the byte that is drawn: 0.999 becomes 255 and hides what is
        // behind, 0.99 becomes 252 and does not. The negative margin leaves out the edge where
        // stretching mixes in see-through neighbours.
        if (picture->opaqueMiddle.w > 0 && item.fillAmount >= 1 && toByte(item.color.a) == 255)
            coverage_.cover(within(rect, *picture, picture->opaqueMiddle, -softEdge));
    }
}

// How far into a sized copy the soft edge of an opaque part can reach: stretching blends each pixel
// with its neighbour half a source pixel away, and a source pixel spans `scale` pixels of the copy.
int Renderer::softEdgeOfSizedCopy(const SDL_Rect& drawn, const TextureCache::Picture& picture) {
    // The larger scale of the two axes counts: a 100 × 50 picture drawn at 800 × 200 has scales 8
    // and 4, giving 8 / 2 + 2 = 6 pixels. A shrunk picture has scale 0 and gets 2.
    const int scale = std::max(drawn.w / std::max(1, picture.width), drawn.h / std::max(1, picture.height));
    return scale / 2 + 2;
}

// A rectangle of the picture's own pixels, placed in the rectangle it is drawn in and grown by `margin`.
SDL_Rect Renderer::within(const SDL_Rect& drawn, const TextureCache::Picture& picture, const SDL_Rect& part,
                          int margin) {
    // For a picture 100 wide drawn 300 wide at x 10, a part from 20 to 50 with margin -3 runs from
    // 10 + 60 + 3 = 73 to 10 + 150 - 3 = 157.
    auto across = [](int at, int drawnSize, int size) { return at * drawnSize / size; };
    const int left = drawn.x + across(part.x, drawn.w, picture.width) - margin;
    const int top = drawn.y + across(part.y, drawn.h, picture.height) - margin;
    const int right = drawn.x + across(part.x + part.w, drawn.w, picture.width) + margin;
    const int bottom = drawn.y + across(part.y + part.h, drawn.h, picture.height) + margin;
    // A negative margin can push the edges of a small part past each other; the size then becomes
    // 0, not negative.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// True means SDL has nothing left to draw, also when the item rounds to no pixels or lies outside
// the view.
bool Renderer::copySized(const DrawItem& item, const TextureCache::Picture& picture, SDL_Rect destination,
                         float fill) {
    if (destination.w <= 0 || destination.h <= 0)
        return true;
    if (!frame_)
        return false;
    SDL_Color color = toBytes(item.color);
    bool steady = tintIsSteady(item, packedColor(color));
    const SDL_Rect kept = keptPart(destination);
    if (kept.w <= 0 || kept.h <= 0)
        return true;
    // A steady colour is baked into the copy. A changing one uses the white copy and is multiplied
    // in at each draw, so a fade needs no new copy for every shade.
    const SizedPicture* copy =
            sized_.get(pictures_, picture, destination.w, destination.h, steady ? color : white, kept);
    if (!copy)
        return false;
    const SDL_Point at{destination.x + kept.x, destination.y + kept.y};
    // Cut after the copy is fetched, because the copy is made for the full width and the fill just
    // limits how much of it is shown.
    destination.w = std::max(1, static_cast<int>(std::lround(destination.w * fill)));
    // The index comes from the item's address, so `item` must be an element of items_ itself, not
    // a copy of one.
    const VisibleParts& seen = visibility_[static_cast<std::size_t>(&item - items_.data())];
    for (std::uint32_t part = seen.first; part < seen.end; ++part) {
        SDL_Rect filled{};
        if (SDL_IntersectRect(&visibleParts_[part], &destination, &filled))
            copyInto(*copy, at, filled, steady ? white : color);
    }
    return true;
}

SDL_Rect Renderer::keptPart(const SDL_Rect& drawn) const {
    const SDL_Rect whole{0, 0, drawn.w, drawn.h};
    const auto area = [](const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; };
    // The areas are compared in 64 bits, as the product of two large sides can exceed an int. A
    // copy no larger than the view is kept whole, which does not depend on where it is drawn.
    if (area(drawn) <= area(clip_) || !stretchWindowMatchesSdl())
        return whole;
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&drawn, &clip_, &shown))
        return {};
    return {shown.x - drawn.x, shown.y - drawn.y, shown.w, shown.h};
}

void Renderer::copyInto(const SizedPicture& copy, SDL_Point at, const SDL_Rect& part, SDL_Color tint) {
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&part, &clip_, &shown))
        return;
    // SDL queues its draws. Those of items further back must reach the frame first, or they would
    // later land on top of this copy.
    SDL_RenderFlush(target_);
    copy.draw(*frame_, at, shown, tint);
}

bool Renderer::tintIsSteady(const DrawItem& item, std::uint32_t tint) {
    // Stale entries of removed objects only cost a guess; the table is emptied before it grows large.
    if (lastTints_.size() > 4 * items_.size() + 1024)
        lastTints_.clear();
    // try_emplace leaves an existing entry alone, so last frame's tint can be compared before it
    // is replaced. A colour that changes and then stays is unsteady for one frame and steady from
    // the next.
    auto [entry, isNew] = lastTints_.try_emplace(item.object, tint);
    bool steady = isNew || entry->second == tint;
    entry->second = tint;
    return steady;
}

void Renderer::drawText(const DrawItem& item, const View& view) {
    const Text& text = *item.text;
    int pixels = static_cast<int>(std::lround(std::abs(item.size.y) * view.pixelsPerUnit));
    float box = std::abs(item.size.x) * view.pixelsPerUnit;
    if (pixels <= 0)
        return;
    const std::string_view font = text.font ? std::string_view(text.font->file) : std::string_view();
    const int wrap = text.shrinkToFit ? 0 : static_cast<int>(std::lround(box));
    const TextCache::Rendered* rendered = texts_.get(font, pixels, text.text, wrap, text.align);
    if (rendered && text.shrinkToFit && box >= 1 && static_cast<float>(rendered->width) > box) {
        // Letters of 40 pixels giving a text 300 wide in a box of 200 become 40 * 200 / 300 = 26,
        // rounded down to lean towards fitting, and no smaller than 1.
        pixels = std::max(1, static_cast<int>(static_cast<float>(pixels) * box / static_cast<float>(rendered->width)));
        rendered = texts_.get(font, pixels, text.text, wrap, text.align);
    }
    if (!rendered)
        return;
    Vec2 center = view.toScreen(item.center);
    float width = static_cast<float>(rendered->width);
    float height = static_cast<float>(rendered->height);
    // With the centre at 500, a box of 200 and a text 120 wide, left is 440 when centred, 400 when
    // left-aligned and 480 when right-aligned.
    float left = center.x - width / 2;
    if (text.align == TextAlign::Left)
        left = center.x - box / 2;
    if (text.align == TextAlign::Right)
        left = center.x + box / 2 - width;
    SDL_FRect destination{left, center.y - height / 2, width, height};
    tint(rendered->texture.get(), toBytes(item.color));
    // The pivot is the item's centre measured from the text's left edge, so text of any alignment
    // turns about the middle of its box.
    copy(target_, rendered->texture.get(), SDL_Rect{0, 0, rendered->width, rendered->height}, destination,
         item.rotation, {center.x - left, height / 2}, SDL_FLIP_NONE);
}

}  // namespace engine::sdl
