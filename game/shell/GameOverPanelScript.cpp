// Asks the advert pacer to show its advert.
#include "game/shell/GameOverPanelScript.h"

#include "game/shell/IntersAdsScript.h"

namespace game {

void GameOverPanelScript::start() {
    if (IntersAdsScript::IntersAdsStatic)
        IntersAdsScript::IntersAdsStatic->ShowAds();
}

}  // namespace game
