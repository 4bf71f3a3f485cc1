// Win celebration: firework bursts that open and fade one after another over the upper screen, each
// throwing a ring of sparks.
#pragma once

#include "platform/objects.h"
#include "platform/timing.h"
#include "platform/types.h"

namespace game::win {

class Fireworks : public engine::Script {
public:
    void start() override;

private:
    engine::Routine show();
    void burst(engine::Vec2 halfView, int colour);
};

}  // namespace game::win
