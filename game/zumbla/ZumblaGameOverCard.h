// The Zumbla game-over card: when it opens it says why the run ended (the chain at the goal or the
// tray full), shows the run's score and the best score, read from the scene's score labels, and the
// news of a beaten best. Its pop-in is the kit's CardPopIn beside it.
#pragma once

#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class ZumblaManager;

class ZumblaGameOverCard : public engine::Script {
public:
    engine::Ref<ZumblaManager> manager;
    engine::Ref<engine::Text> textScore;      // the scene's score label, a bare number
    engine::Ref<engine::Text> textBestScore;  // "Best Score : N"
    engine::Ref<engine::Text> textRunEnd;     // why the run ended, under the ribbon
    engine::Ref<engine::Text> textRunScore;   // the card's main line
    engine::Ref<engine::Text> textRunBest;    // the card's second line
    engine::Ref<engine::Object> textRunNewBest;  // shown only when the run beat the best score

    void onEnable() override;
};

}  // namespace game
