// Filling the Statistics screen.
#include "game/records/StatisticsScreen.h"

#include "game/state/GameStatic.h"

namespace game {

// Runs each label's text function once. Both saves must be loaded first, because the functions
// take them by reference.
void StatisticsScreen::awake() {
    if (!GameStatic::records || !GameStatic::dataSpec) {
        setEnabled(false);
        sceneScript->OpenHome();
        return;
    }
    for (StatisticLabel& shown : labels)
        shown.label->text = shown.text(*GameStatic::records, *GameStatic::dataSpec);
}

}  // namespace game
