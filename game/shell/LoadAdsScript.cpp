// Hands the occasion to the advert pacer.
#include "game/shell/LoadAdsScript.h"

#include "game/shell/IntersAdsScript.h"

namespace game {

void LoadAdsScript::start() {
    if (isLoadIntersAds && IntersAdsScript::IntersAdsStatic)
        IntersAdsScript::IntersAdsStatic->loadIntersAds();
}

}  // namespace game
