// The house advert: loads after a moment, covers the screen when shown, and closes from its close
// button or sends the player to the game's page from its play button.
#include "platform/ads.h"

#include <algorithm>
#include <vector>

#include "platform/device.h"
#include "platform/internal.h"

namespace engine::ads {

namespace {

// Real seconds a house advert takes to "load", and before its close button appears.
constexpr float loadSeconds = 1.0f;
constexpr float closeDelaySeconds = 2.0f;

class HouseAdvert;

struct AdvertState {
    std::vector<HouseAdvert*> adverts;  // alive, not destroyed
    HouseAdvert* shown = nullptr;
    float shownSeconds = 0;
    std::vector<std::function<void()>> queuedEvents;
    HouseAdvertWords words;
};

AdvertState& state() {
    static AdvertState advertState;
    return advertState;
}

void queue(const std::function<void()>& handler) {
    if (handler)
        state().queuedEvents.push_back(handler);
}

class HouseAdvert final : public Interstitial {
public:
    HouseAdvert() { state().adverts.push_back(this); }
    ~HouseAdvert() override { forget(); }

    void load() override {
        if (destroyed_)
            return;
        secondsLoading_ = 0;
        requested_ = true;
    }
    bool isLoaded() const override { return loaded_ && !shownOnce_ && !destroyed_; }
    void show() override {
        if (!isLoaded() || state().shown)
            return;
        shownOnce_ = true;
        state().shown = this;
        state().shownSeconds = 0;
        queue(onOpening);
    }
    void destroy() override {
        destroyed_ = true;
        forget();
    }

    void advance(float realSeconds) {
        if (!requested_ || loaded_)
            return;
        secondsLoading_ += realSeconds;
        loaded_ = secondsLoading_ >= loadSeconds;
    }
    void close() {
        state().shown = nullptr;
        queue(onClosed);
    }
    // The game's page opens beside the game, so the player is back at once: as an SDK reports an
    // advert closed when the player returns from it, this one closes right after leaving.
    void leave() {
        state().shown = nullptr;
        device::openUrl(device::gamePage());
        queue(onLeavingApplication);
        queue(onClosed);
    }

private:
    void forget() {
        std::erase(state().adverts, this);
        if (state().shown == this)
            state().shown = nullptr;
    }
    bool requested_ = false;
    bool loaded_ = false;
    bool shownOnce_ = false;
    bool destroyed_ = false;
    float secondsLoading_ = 0;
};

bool inside(Vec2 point, Vec2 center, Vec2 size) {
    return std::abs(point.x - center.x) <= size.x / 2 && std::abs(point.y - center.y) <= size.y / 2;
}

}  // namespace

std::unique_ptr<Interstitial> createInterstitial(const std::string& /*unitId*/) {
    return std::make_unique<HouseAdvert>();
}

void setHouseAdvertWords(HouseAdvertWords words) {
    state().words = std::move(words);
}

const HouseAdvertWords& houseAdvertWords() {
    return state().words;
}

std::optional<HouseAdvertView> shownHouseAdvert() {
    if (!state().shown)
        return std::nullopt;
    return HouseAdvertView{state().shownSeconds, state().shownSeconds >= closeDelaySeconds};
}

HouseAdvertLayout houseAdvertLayout(Vec2 screen) {
    float unit = std::min(screen.x / 1080, screen.y / 1920);
    return {{screen.x - 110 * unit, 110 * unit},
            60 * unit,
            {screen.x / 2, screen.y * 0.78f},
            {600 * unit, 170 * unit}};
}

}  // namespace engine::ads

namespace engine::detail {

void advanceAdverts(float realSeconds) {
    auto& advertState = ads::state();
    for (auto* advert : advertState.adverts)
        advert->advance(realSeconds);
    if (advertState.shown)
        advertState.shownSeconds += realSeconds;
    std::vector<std::function<void()>> events;
    events.swap(advertState.queuedEvents);
    for (auto& event : events)
        event();
}

bool advertTakesPress(Vec2 pixel, Vec2 screen) {
    auto* shown = ads::state().shown;
    if (!shown)
        return false;
    ads::HouseAdvertLayout layout = ads::houseAdvertLayout(screen);
    float radius = layout.closeRadius;
    if (ads::state().shownSeconds >= ads::closeDelaySeconds &&
        ads::inside(pixel, layout.closeCenter, {radius * 2, radius * 2}))
        shown->close();
    else if (ads::inside(pixel, layout.playCenter, layout.playSize))
        shown->leave();
    return true;
}

}  // namespace engine::detail
