// Draws the house advert. Every size is a multiple of the play button's, which the advert's layout
// already scales with the screen, so the card looks the same in a small window and on a phone.
#include "platform/sdl/AdvertOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/resources.h"

namespace engine::sdl {

namespace {
constexpr Uint8 backdropOpacity = 190;
constexpr float cardWidthInButtons = 1.5f;  // of the play button's width
constexpr float cardMarginBelowButton = 0.4f;
// The five animals along the card, each a picture "Animal/<n>".
constexpr std::array<int, 5> cardAnimals{4, 16, 27, 39, 52};
constexpr float animalSize = 0.8f;
constexpr float animalGap = 0.15f;
constexpr float logoWidthInButtons = 1.2f;
constexpr float headingPixels = 0.29f;
constexpr float taglinePixels = 0.24f;
constexpr float playTextPixels = 0.36f;
constexpr float playTextLift = 0.04f;  // the button's shadow sits below its face
// Where the parts stand, as fractions of the card's height above the play button.
constexpr float logoAt = 0.2f;
constexpr float animalsAt = 0.5f;
constexpr float headingAt = 0.73f;
constexpr float taglineAt = 0.83f;
constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color headingColor{84, 60, 140, 255};
constexpr SDL_Color taglineColor{120, 105, 140, 255};
// The ring that waits for the close button, in parts of its radius; it turns once a second.
constexpr float ringRadius = 0.6f;
constexpr float ringThickness = 0.14f;
constexpr float ringSweepDegrees = 270;
constexpr int ringSegments = 24;
constexpr SDL_Color ringGrey{150, 150, 150, 255};
constexpr float closeIconSize = 1.1f;
// Stretched pictures keep this much of their shorter side at each end; only the plain middle grows.
constexpr float keptEnd = 0.45f;

int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Rect rectAround(Vec2 center, Vec2 size) {
    return {toPixel(center.x - size.x / 2), toPixel(center.y - size.y / 2), toPixel(size.x), toPixel(size.y)};
}

// The card is centred on the screen and reaches just below the play button.
SDL_Rect cardRect(const ads::HouseAdvertLayout& layout, Vec2 screenPixels) {
    float bottom = layout.playCenter.y + layout.playSize.y * (0.5f + cardMarginBelowButton);
    float height = 2 * std::max(bottom - screenPixels.y / 2, 0.0f);
    return rectAround({screenPixels.x / 2, screenPixels.y / 2},
                      {layout.playSize.x * cardWidthInButtons, height});
}
}  // namespace

AdvertOverlay::AdvertOverlay(SDL_Renderer* renderer, TextureCache& pictures, TextCache& texts)
    : renderer_(renderer), pictures_(pictures), texts_(texts) {}

void AdvertOverlay::draw(Vec2 screenPixels) {
    std::optional<ads::HouseAdvertView> shown = ads::shownHouseAdvert();
    if (!shown)
        return;
    ads::HouseAdvertLayout layout = ads::houseAdvertLayout(screenPixels);
    drawBackdrop(screenPixels);
    drawCard(cardRect(layout, screenPixels), layout);
    drawPlayButton(layout);
    if (shown->canClose)
        drawCloseButton(layout);
    else
        drawWaitingRing(layout, shown->secondsShown);
}

void AdvertOverlay::drawBackdrop(Vec2 screenPixels) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, backdropOpacity);
    SDL_Rect screen{0, 0, toPixel(screenPixels.x), toPixel(screenPixels.y)};
    SDL_RenderFillRect(renderer_, &screen);
}

void AdvertOverlay::drawCard(const SDL_Rect& card, const ads::HouseAdvertLayout& layout) {
    drawStretched("UI/panel", card);
    float button = layout.playSize.y;
    float centerX = layout.playCenter.x;
    float above = layout.playCenter.y - button / 2 - static_cast<float>(card.y);
    auto at = [&](float fraction) { return static_cast<float>(card.y) + above * fraction; };
    drawPicture("Home/logo", {centerX, at(logoAt)}, layout.playSize.x * logoWidthInButtons);

    float step = button * (animalSize + animalGap);
    float firstX = centerX - step * (cardAnimals.size() - 1) / 2;
    for (std::size_t i = 0; i < cardAnimals.size(); ++i)
        drawPicture("Animal/" + std::to_string(cardAnimals[i]), {firstX + step * i, at(animalsAt)},
                    button * animalSize);

    int wrap = toPixel(card.w * 0.9f);
    drawLine("Travel the world in 27 countries", button * headingPixels, {centerX, at(headingAt)}, wrap,
             headingColor);
    drawLine("Match three, clear the board!", button * taglinePixels, {centerX, at(taglineAt)}, wrap,
             taglineColor);
}

void AdvertOverlay::drawPlayButton(const ads::HouseAdvertLayout& layout) {
    drawStretched("UI/buttonGreen", rectAround(layout.playCenter, layout.playSize));
    float button = layout.playSize.y;
    drawLine("Play now", button * playTextPixels,
             {layout.playCenter.x, layout.playCenter.y - button * playTextLift}, toPixel(layout.playSize.x),
             white);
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
                           ringGrey,
                           {}};
        vertices[2 * i + 1] = {
                {layout.closeCenter.x + along.x * inner, layout.closeCenter.y + along.y * inner},
                ringGrey,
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
    if (!picture)
        return;
    float height = width * static_cast<float>(picture->height) / static_cast<float>(picture->width);
    SDL_Rect destination = rectAround(center, {width, height});
    tint(picture->texture.get(), white);
    SDL_RenderCopy(renderer_, picture->texture.get(), nullptr, &destination);
}

// Nine pieces: the corners keep their proportions, the edges stretch along, the middle both ways.
void AdvertOverlay::drawStretched(const std::string& path, const SDL_Rect& destination) {
    const TextureCache::Picture* picture = pictures_.get(resourcesFolder() + "/" + path + ".png");
    if (!picture)
        return;
    int end = toPixel(std::min(picture->width, picture->height) * keptEnd);
    float scale = std::min(static_cast<float>(destination.w) / picture->width,
                           static_cast<float>(destination.h) / picture->height);
    int drawnEnd = toPixel(end * scale);
    std::array<int, 4> sourceX{0, end, picture->width - end, picture->width};
    std::array<int, 4> sourceY{0, end, picture->height - end, picture->height};
    std::array<int, 4> drawnX{0, drawnEnd, destination.w - drawnEnd, destination.w};
    std::array<int, 4> drawnY{0, drawnEnd, destination.h - drawnEnd, destination.h};
    tint(picture->texture.get(), white);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SDL_Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                            sourceY[row + 1] - sourceY[row]};
            SDL_Rect piece{destination.x + drawnX[column], destination.y + drawnY[row],
                           drawnX[column + 1] - drawnX[column], drawnY[row + 1] - drawnY[row]};
            SDL_RenderCopy(renderer_, picture->texture.get(), &source, &piece);
        }
    }
}

void AdvertOverlay::drawLine(const std::string& text, float pixels, Vec2 center, int wrapPixels,
                             const SDL_Color& color) {
    const TextCache::Rendered* rendered =
            texts_.get({}, std::max(1, toPixel(pixels)), text, wrapPixels, TextAlign::Center);
    if (!rendered)
        return;
    SDL_Rect destination =
            rectAround(center, {static_cast<float>(rendered->width), static_cast<float>(rendered->height)});
    tint(rendered->texture.get(), color);
    SDL_RenderCopy(renderer_, rendered->texture.get(), nullptr, &destination);
}

}  // namespace engine::sdl
