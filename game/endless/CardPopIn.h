// Makes a card pop in each time it is shown: it grows from a little smaller than its size, overshoots
// slightly and settles, in game time. For cards shown while time runs (the game-over card); a card
// shown at time scale 0 would wait small until time runs again.
#pragma once

#include "platform/objects.h"

namespace game {

class CardPopIn : public engine::Script {
public:
    void onEnable() override;
};

}  // namespace game
