// The advert pacer: counts the occasions that may lead to an interstitial advert, requests one after
// four of them (at once the first time, then only every five whole minutes), and shows it at the end
// of a game once ten seconds of game time have passed since the request. One instance, kept across
// scene loads; nothing of it is saved.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/objects.h"
#include "platform/timing.h"

namespace game {

class IntersAdsScript : public engine::Script {
public:
    // Makes the advert object for a unit identifier: the platform's SDK unless a test hands in its own.
    using AdvertMaker = std::function<std::unique_ptr<engine::ads::Interstitial>(const std::string& unitId)>;
    explicit IntersAdsScript(AdvertMaker makeAdvert = engine::ads::createInterstitial);

    static inline engine::Ref<IntersAdsScript> IntersAdsStatic;

    // The single-instance rule: the first pacer stays for good, a later copy destroys itself.
    void awake() override;

    // An occasion: counted unless an advert waits unshown, which is only requested anew once it is old.
    void loadIntersAds();
    // Shows a ready advert (requested at least ten seconds ago and loaded) and starts counting afresh.
    void ShowAds();
    void DestroyBannerAd();

    void HandleOnAdClosed();
    void HandleOnAdOpened();
    void HandleOnAdLeavingApplication();

    // Read by the scenario dump and the tests.
    std::int32_t countGameOver() const { return Count_GameOver; }
    bool firstTimes() const { return isFirstTimes; }
    bool loadWaitOver() const { return isLoad; }
    const std::tm& lastRequest() const { return timeLoadAds; }
    const engine::ads::Interstitial* advert() const { return interstitial.get(); }

    // The configuration value naming the advert unit; an empty one means no advert is ever requested.
    static constexpr const char* unitIdSetting = "advertUnitId";

private:
    engine::Routine delayInitAds();
    void RequestInterstitial();
    // Whether at least `timeMinute` whole minutes of the local clock lie between `dateTimeCheck` and now.
    bool isOverTimeWith(const std::tm& dateTimeCheck, std::int32_t timeMinute) const;

    static constexpr float secondsUntilShowable = 10;

    const std::int32_t iWhenShowAds = 4;
    std::int32_t Count_GameOver = 0;
    std::int32_t minuteOverLoadAds = 20;
    std::int32_t minuteBetween2AdsLoading = 5;
    std::tm timeLoadAds;
    bool isFirstTimes = true;
    bool isLoad = false;
    std::unique_ptr<engine::ads::Interstitial> interstitial;

    AdvertMaker makeAdvert_;
};

}  // namespace game
