// The advert pacer's counting, timing and advert events.
#include "game/shell/IntersAdsScript.h"

#include <chrono>
#include <cmath>

#include "game/state/Texts.h"
#include "platform/ads.h"
#include "platform/device.h"

namespace game {

namespace {

// The start value of the last request's moment: the first day of the calendar, before any real request.
std::tm earliestMoment() {
    std::tm moment{};
    moment.tm_year = 1 - 1900;
    moment.tm_mday = 1;
    return moment;
}

// Seconds since 1970 of a wall-clock reading, taken as it stands: a clock set back gives a smaller value.
std::chrono::seconds wallClockSeconds(const std::tm& moment) {
    using namespace std::chrono;
    const sys_days date{year{moment.tm_year + 1900} / month{static_cast<unsigned>(moment.tm_mon + 1)} /
                        day{static_cast<unsigned>(moment.tm_mday)}};
    return duration_cast<seconds>(date.time_since_epoch()) + hours{moment.tm_hour} + minutes{moment.tm_min} +
           seconds{moment.tm_sec};
}

// Advert events arrive in a later frame, when the pacer may be gone (with the engine of a test).
std::function<void()> whileAlive(IntersAdsScript& pacer, void (IntersAdsScript::*handler)()) {
    return [alive = engine::Ref<IntersAdsScript>(pacer), handler] {
        if (alive)
            (alive.get()->*handler)();
    };
}

}  // namespace

IntersAdsScript::IntersAdsScript(AdvertMaker makeAdvert)
    : timeLoadAds(earliestMoment()), makeAdvert_(std::move(makeAdvert)) {}

void IntersAdsScript::awake() {
    engine::claimSingleInstance(IntersAdsStatic, *this);
}

bool IntersAdsScript::isOverTimeWith(const std::tm& dateTimeCheck, std::int32_t timeMinute) const {
    const auto span = wallClockSeconds(engine::device::localClock()) - wallClockSeconds(dateTimeCheck);
    const double spanMinutes = static_cast<double>(span.count()) / 60;
    return std::trunc(spanMinutes) >= timeMinute;
}

void IntersAdsScript::loadIntersAds() {
    if (interstitial && interstitial->isLoaded()) {
        if (isOverTimeWith(timeLoadAds, minuteOverLoadAds))
            startRoutine(delayInitAds());
        return;
    }
    ++Count_GameOver;
    if (Count_GameOver < iWhenShowAds)
        return;
    if (isFirstTimes) {
        isFirstTimes = false;
        startRoutine(delayInitAds());
    } else if (isOverTimeWith(timeLoadAds, minuteBetween2AdsLoading)) {
        startRoutine(delayInitAds());
    }
}

// isLoad follows the wait whether or not the advert has finished loading; ShowAds asks the SDK too.
engine::Routine IntersAdsScript::delayInitAds() {
    timeLoadAds = engine::device::localClock();
    RequestInterstitial();
    co_await engine::wait(secondsUntilShowable);
    isLoad = true;
}

void IntersAdsScript::RequestInterstitial() {
    const std::string unitId = engine::device::setting(unitIdSetting);
    if (unitId.empty())
        return;
    if (interstitial)
        interstitial->destroy();
    interstitial = makeAdvert_(unitId);
    interstitial->onClosed = whileAlive(*this, &IntersAdsScript::HandleOnAdClosed);
    interstitial->onOpening = whileAlive(*this, &IntersAdsScript::HandleOnAdOpened);
    interstitial->onLeavingApplication = whileAlive(*this, &IntersAdsScript::HandleOnAdLeavingApplication);
    interstitial->load();
}

void IntersAdsScript::ShowAds() {
    if (!interstitial || !interstitial->isLoaded() || !isLoad)
        return;
    const engine::Font font = noticeFont();
    engine::ads::setHouseAdvertWords({tr("Travel the world!"), tr("Match the sights of 27 countries"),
                                      tr("Free to play · Travel mode of Tile Safari"), tr("Play"), tr("Ad"),
                                      font ? font->file : std::string()});
    interstitial->show();
    Count_GameOver = 0;
    isLoad = false;
}

void IntersAdsScript::DestroyBannerAd() {
    if (interstitial)
        interstitial->destroy();
}

void IntersAdsScript::HandleOnAdOpened() {
    engine::setTimeScale(0);
}

void IntersAdsScript::HandleOnAdClosed() {
    engine::setTimeScale(1);
    DestroyBannerAd();
}

void IntersAdsScript::HandleOnAdLeavingApplication() {
    DestroyBannerAd();
}

}  // namespace game
