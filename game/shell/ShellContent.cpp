// The "shell" section of the scenario dump: the advert pacer's counters and advert, the scene's back
// key counter, the toast and the house advert on screen, and whether the game was asked to quit.
#include "game/shell/ShellContent.h"

#include <cstdio>

#include "game/shell/ButtonBackManager.h"
#include "game/shell/IntersAdsScript.h"
#include "platform/ads.h"
#include "platform/inspect.h"
#include "platform/objects.h"
#include "platform/scenes.h"
#include "platform/toast.h"

namespace game {

namespace {

using nlohmann::ordered_json;

// "2026-12-25T09:30:00", as the command line's --clock takes it.
std::string localTimeText(const std::tm& moment) {
    char text[80];  // room for any int in every field
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", moment.tm_year + 1900,
                  moment.tm_mon + 1, moment.tm_mday, moment.tm_hour, moment.tm_min, moment.tm_sec);
    return text;
}

ordered_json pacer() {
    const IntersAdsScript* pacer = IntersAdsScript::IntersAdsStatic.get();
    if (!pacer)
        return nullptr;
    const engine::ads::Interstitial* advert = pacer->advert();
    return {{"Count_GameOver", pacer->countGameOver()},
            {"isFirstTimes", pacer->firstTimes()},
            {"isLoad", pacer->loadWaitOver()},
            {"timeLoadAds", localTimeText(pacer->lastRequest())},
            {"advert", advert != nullptr},
            {"advertLoaded", advert && advert->isLoaded()}};
}

ordered_json backKeyClicks() {
    const engine::Object* holder = engine::findByName("ButtonBackManager");
    const ButtonBackManager* backKey = holder ? holder->get<ButtonBackManager>() : nullptr;
    return backKey ? ordered_json(backKey->clicks()) : ordered_json(nullptr);
}

ordered_json toastText() {
    const auto shown = engine::toast::current();
    return shown ? ordered_json(shown->text) : ordered_json(nullptr);
}

ordered_json shellSection() {
    return {{"pacer", pacer()},
            {"houseAdvertShown", engine::ads::shownHouseAdvert().has_value()},
            {"click", backKeyClicks()},
            {"toast", toastText()},
            {"quit", engine::quitRequested()}};
}

}  // namespace

void registerShellContent() {
    engine::inspect::addDumpSection("shell", shellSection);
}

}  // namespace game
