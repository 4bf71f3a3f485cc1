// Creates the shell's scripts with their design-time values.
#include "game/shell/ShellPieces.h"

#include "game/shell/ButtonBackManager.h"
#include "game/shell/GameOverPanelScript.h"
#include "game/shell/IntersAdsScript.h"
#include "game/shell/LoadAdsScript.h"

namespace game {

void addAdvertPacer() {
    engine::createObject("IntersAdsScript").add<IntersAdsScript>();
}

void addBackKey() {
    engine::createObject("ButtonBackManager").add<ButtonBackManager>();
}

// Counting comes first: the panel that brings the count to four requests the advert it cannot show
// yet, and the panel after it, ten seconds on, shows it and starts the count afresh from zero.
void addAdvertTriggers(engine::Object& endPanel) {
    endPanel.add<LoadAdsScript>().isLoadIntersAds = true;
    endPanel.add<GameOverPanelScript>();
}

}  // namespace game
