// Win celebration: a burst of confetti strips, dots and curly ribbons that spin down across the
// whole screen, then a lighter rain for a few seconds.
#pragma once

#include "platform/objects.h"
#include "platform/timing.h"
#include "platform/types.h"

namespace game::win {

class ConfettiRain : public engine::Script {
public:
    void start() override;

private:
    engine::Routine rain();
    void dropPiece(engine::Vec2 halfView);
};

}  // namespace game::win
