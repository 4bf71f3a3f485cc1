// Draws the house advert. Every place and size is given in pixels of the 1080 × 1920 reference
// screen and scaled by the play button, which the advert's layout already fits to the screen, so the
// advert looks the same in a small window and on a phone; only the backdrop covers the whole screen.
#include "platform/sdl/AdvertOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/resources.h"

namespace engine::sdl {

namespace {
constexpr float referencePlayHeight = 170;  // the play button's height on the reference screen
// Heights of the parts' centres above the play button's centre, and their sizes, in reference pixels.
constexpr float logoAbove = 1250;
constexpr float logoWidth = 720;
constexpr float pictureAbove = 728;
constexpr float pictureWidth = 960;
constexpr float headingAbove = 233;
constexpr float headingPixels = 84;
constexpr float taglineAbove = 148;
constexpr float taglinePixels = 44;
constexpr float footnoteBelow = 150;
constexpr float footnotePixels = 40;
constexpr float textWidth = 960;
constexpr Vec2 adTagSize{118, 64};
constexpr float adTagPixels = 36;
constexpr float playTextPixels = 66;
constexpr float playIconWidth = 64;
constexpr float playIconLeft = 90;  // of the button's centre
constexpr float playTextRight = 36;
constexpr float faceLift = 8;  // the lower edge of a button sits below its face
constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color skyShadow{16, 52, 120, 150};
constexpr SDL_Color buttonShadow{31, 107, 50, 150};
constexpr SDL_Color adTagInk{90, 60, 10, 255};
constexpr SDL_Color sandInk{150, 88, 24, 255};
// The ring that waits for the close button, in parts of its radius; it turns once a second.
constexpr float ringRadius = 0.6f;
constexpr float ringThickness = 0.14f;
constexpr float ringSweepDegrees = 270;
constexpr int ringSegments = 24;
constexpr SDL_Color ringInk{40, 70, 130, 255};  // reads on the sky and on a cloud
constexpr float closeIconSize = 1.1f;
// Stretched pictures keep this much of their shorter side at each end; only the plain middle grows.
constexpr float keptEnd = 0.45f;

int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Rect rectAround(Vec2 center, Vec2 size) {
    return {toPixel(center.x - size.x / 2), toPixel(center.y - size.y / 2), toPixel(size.x), toPixel(size.y)};
}
}  // namespace

AdvertOverlay::AdvertOverlay(SDL_Renderer* renderer, TextureCache& pictures, TextCache& texts)
    : renderer_(renderer), pictures_(pictures), texts_(texts) {}

void AdvertOverlay::draw(Vec2 screenPixels) {
    std::optional<ads::HouseAdvertView> shown = ads::shownHouseAdvert();
    if (!shown)
        return;
    ads::HouseAdvertLayout layout = ads::houseAdvertLayout(screenPixels);
    float unit = layout.playSize.y / referencePlayHeight;
    drawBackdrop(screenPixels);
    drawPoster(layout, unit);
    drawPlayButton(layout, unit);
    drawAdTag(layout, unit);
    if (shown->canClose)
        drawCloseButton(layout);
    else
        drawWaitingRing(layout, shown->secondsShown);
}

// The backdrop covers the screen, cut at the sides of a tall screen and at the top and bottom of a
// wide one; dark under it in case its picture is missing.
void AdvertOverlay::drawBackdrop(Vec2 screenPixels) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 20, 40, 80, 255);
    SDL_Rect screen{0, 0, toPixel(screenPixels.x), toPixel(screenPixels.y)};
    SDL_RenderFillRect(renderer_, &screen);
    const TextureCache::Picture* picture = pictures_.get(resourcesFolder() + "/Advert/backdrop.png");
    SDL_Texture* texture = picture ? pictures_.texture(*picture) : nullptr;
    if (!texture)
        return;
    float scale = std::max(screenPixels.x / picture->width, screenPixels.y / picture->height);
    SDL_Rect destination = rectAround({screenPixels.x / 2, screenPixels.y / 2},
                                      {picture->width * scale, picture->height * scale});
    tint(texture, white);
    SDL_RenderCopy(renderer_, texture, nullptr, &destination);
}

// Across from the close button, as every advert says what it is.
void AdvertOverlay::drawAdTag(const ads::HouseAdvertLayout& layout, float unit) {
    Vec2 center{layout.playCenter.x * 2 - layout.closeCenter.x, layout.closeCenter.y};
    // A longer word than "Ad" widens the tag, the same margin at each end.
    const ads::HouseAdvertWords& words = ads::houseAdvertWords();
    const TextCache::Rendered* tag =
            texts_.get(words.fontFile, std::max(1, toPixel(adTagPixels * unit)), words.adTag, 0, TextAlign::Center);
    const float width = std::max(adTagSize.x * unit, tag ? static_cast<float>(tag->width) + adTagSize.y * unit : 0);
    drawStretched("UI/buttonYellow", rectAround(center, {width, adTagSize.y * unit}));
    drawLine(words.adTag, adTagPixels * unit, {center.x, center.y - faceLift / 2 * unit}, 0, adTagInk);
}

void AdvertOverlay::drawPoster(const ads::HouseAdvertLayout& layout, float unit) {
    float x = layout.playCenter.x;
    auto above = [&](float reference) { return Vec2{x, layout.playCenter.y - reference * unit}; };
    drawPicture("Advert/travel", above(pictureAbove), pictureWidth * unit);
    drawPicture("Home/logo", above(logoAbove), logoWidth * unit);
    int wrap = toPixel(textWidth * unit);
    const ads::HouseAdvertWords& words = ads::houseAdvertWords();
    drawShadowedLine(words.heading, headingPixels * unit, above(headingAbove), wrap, skyShadow);
    drawShadowedLine(words.tagline, taglinePixels * unit, above(taglineAbove), wrap, skyShadow);
    drawLine(words.footnote, footnotePixels * unit, above(-footnoteBelow), wrap,
             sandInk);
}

void AdvertOverlay::drawPlayButton(const ads::HouseAdvertLayout& layout, float unit) {
    drawStretched("UI/buttonGreen", rectAround(layout.playCenter, layout.playSize));
    Vec2 face{layout.playCenter.x, layout.playCenter.y - faceLift * unit};
    drawPicture("UI/iconPlay", {face.x - playIconLeft * unit, face.y}, playIconWidth * unit);
    drawShadowedLine(ads::houseAdvertWords().play, playTextPixels * unit, {face.x + playTextRight * unit, face.y},
                     toPixel(layout.playSize.x), buttonShadow);
}

void AdvertOverlay::drawCloseButton(const ads::HouseAdvertLayout& layout) {
    drawPicture("UI/buttonRoundRed", layout.closeCenter, layout.closeRadius * 2);
    drawPicture("UI/iconClose", layout.closeCenter, layout.closeRadius * closeIconSize);
}

// A three-quarter ring of triangles, turning clockwise as the seconds pass.
void AdvertOverlay::drawWaitingRing(const ads::HouseAdvertLayout& layout, float secondsShown) {
    float outer = layout.closeRadius * ringRadius;
    float inner = outer - layout.closeRadius * ringThickness;
    float start = secondsShown * 2 * std::numbers::pi_v<float>;
    float sweep = ringSweepDegrees * std::numbers::pi_v<float> / 180;
    std::array<SDL_Vertex, (ringSegments + 1) * 2> vertices{};
    for (int i = 0; i <= ringSegments; ++i) {
        float angle = start + sweep * static_cast<float>(i) / ringSegments;
        SDL_FPoint along{std::cos(angle), std::sin(angle)};
        vertices[2 * i] = {{layout.closeCenter.x + along.x * outer, layout.closeCenter.y + along.y * outer},
                           ringInk,
                           {}};
        vertices[2 * i + 1] = {
                {layout.closeCenter.x + along.x * inner, layout.closeCenter.y + along.y * inner},
                ringInk,
                {}};
    }
    std::array<int, ringSegments * 6> indices{};
    for (int i = 0; i < ringSegments; ++i) {
        int corner = 2 * i;
        std::array<int, 6> quad{corner, corner + 1, corner + 2, corner + 1, corner + 3, corner + 2};
        std::copy(quad.begin(), quad.end(), indices.begin() + 6 * i);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void AdvertOverlay::drawPicture(const std::string& path, Vec2 center, float width) {
    const TextureCache::Picture* picture = pictures_.get(resourcesFolder() + "/" + path + ".png");
    SDL_Texture* texture = picture ? pictures_.texture(*picture) : nullptr;
    if (!texture)
        return;
    float height = width * static_cast<float>(picture->height) / static_cast<float>(picture->width);
    SDL_Rect destination = rectAround(center, {width, height});
    tint(texture, white);
    SDL_RenderCopy(renderer_, texture, nullptr, &destination);
}

// Nine pieces: the corners keep their proportions, the edges stretch along, the middle both ways.
void AdvertOverlay::drawStretched(const std::string& path, const SDL_Rect& destination) {
    const TextureCache::Picture* picture = pictures_.get(resourcesFolder() + "/" + path + ".png");
    SDL_Texture* texture = picture ? pictures_.texture(*picture) : nullptr;
    if (!texture)
        return;
    int end = toPixel(std::min(picture->width, picture->height) * keptEnd);
    float scale = std::min(static_cast<float>(destination.w) / picture->width,
                           static_cast<float>(destination.h) / picture->height);
    int drawnEnd = toPixel(end * scale);
    std::array<int, 4> sourceX{0, end, picture->width - end, picture->width};
    std::array<int, 4> sourceY{0, end, picture->height - end, picture->height};
    std::array<int, 4> drawnX{0, drawnEnd, destination.w - drawnEnd, destination.w};
    std::array<int, 4> drawnY{0, drawnEnd, destination.h - drawnEnd, destination.h};
    tint(texture, white);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SDL_Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                            sourceY[row + 1] - sourceY[row]};
            SDL_Rect piece{destination.x + drawnX[column], destination.y + drawnY[row],
                           drawnX[column + 1] - drawnX[column], drawnY[row + 1] - drawnY[row]};
            SDL_RenderCopy(renderer_, texture, &source, &piece);
        }
    }
}

void AdvertOverlay::drawShadowedLine(const std::string& text, float pixels, Vec2 center, int wrapPixels,
                                     const SDL_Color& shadow) {
    drawLine(text, pixels, {center.x + pixels * 0.04f, center.y + pixels * 0.07f}, wrapPixels, shadow);
    drawLine(text, pixels, center, wrapPixels, white);
}

void AdvertOverlay::drawLine(const std::string& text, float pixels, Vec2 center, int wrapPixels,
                             const SDL_Color& color) {
    const TextCache::Rendered* rendered =
            texts_.get(ads::houseAdvertWords().fontFile, std::max(1, toPixel(pixels)), text, wrapPixels,
                       TextAlign::Center);
    if (!rendered)
        return;
    SDL_Rect destination =
            rectAround(center, {static_cast<float>(rendered->width), static_cast<float>(rendered->height)});
    tint(rendered->texture.get(), color);
    SDL_RenderCopy(renderer_, rendered->texture.get(), nullptr, &destination);
}

}  // namespace engine::sdl
