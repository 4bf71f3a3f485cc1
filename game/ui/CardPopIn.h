// Makes a card pop in each time it is shown: it grows from a little smaller than its size, overshoots
// slightly and settles, in game time; with reduced motion it shows at its size. For cards shown while
// time runs (the game-over cards); a card shown at time scale 0 would wait small until time runs again.
#pragma once

#include "platform/objects.h"

namespace game::ui {

class CardPopIn : public engine::Script {
public:
    float startScale = 0.6f;  // the card's scale when it appears
    float seconds = 0.35f;    // until it settles at its own size

    void onEnable() override;
};

}  // namespace game::ui
