// Interstitial adverts behind the operations advertising SDKs offer. On desktop and in browsers
// the advert is the game's own full-screen house advert. Events reach the game in frame step 1,
// whichever thread an SDK raises them on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/types.h"

namespace engine::ads {

class Interstitial {
public:
    virtual ~Interstitial() = default;
    // Requests an advert with default settings (no targeting, no extras).
    virtual void load() = 0;
    // Loaded and not yet shown or destroyed.
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    std::function<void()> onClosed;
    std::function<void()> onOpening;
    std::function<void()> onLeavingApplication;
};

std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId);

// The house advert while it covers the screen, for the renderer: how long it has been up (real
// seconds) and whether its close button shows yet.
struct HouseAdvertView {
    float secondsShown = 0;
    bool canClose = false;  // the close button appears after a short moment
};
std::optional<HouseAdvertView> shownHouseAdvert();

// The house advert's words, in the language the game speaks: the game sets them before it shows one.
struct HouseAdvertWords {
    std::string heading = "Travel the world!";
    std::string tagline = "Match the sights of 27 countries";
    std::string footnote = "Free to play · Travel mode of Tile Safari";
    std::string play = "Play";
    std::string adTag = "Ad";
    std::string fontFile{};  // the font with their letters; empty: the renderer's own
};
void setHouseAdvertWords(HouseAdvertWords words);
const HouseAdvertWords& houseAdvertWords();

// In screen pixels, for a screen of the given size.
struct HouseAdvertLayout {
    Vec2 closeCenter;
    float closeRadius;
    Vec2 playCenter;
    Vec2 playSize;
};
HouseAdvertLayout houseAdvertLayout(Vec2 screen);

}  // namespace engine::ads
