// On an end-of-game panel: shows the waiting advert, if one is ready, when the panel first appears.
#pragma once

#include "platform/objects.h"

namespace game {

class GameOverPanelScript : public engine::Script {
public:
    void start() override;
};

}  // namespace game
