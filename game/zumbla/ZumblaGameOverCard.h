// The Zumbla game-over card: when it opens it shows the run's score and the best score, read from
// the scene's score labels. Its pop-in is the kit's CardPopIn beside it.
#pragma once

#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class ZumblaGameOverCard : public engine::Script {
public:
    engine::Ref<engine::Text> textScore;      // the scene's score label, a bare number
    engine::Ref<engine::Text> textBestScore;  // "Best Score : N"
    engine::Ref<engine::Text> textRunScore;   // the card's main line
    engine::Ref<engine::Text> textRunBest;    // the card's second line

    void onEnable() override;
};

}  // namespace game
