// Win celebration: gold stars thrown up from behind the win card that arc out and tumble down,
// with sparks twinkling around the card.
#pragma once

#include "platform/objects.h"
#include "platform/timing.h"
#include "platform/types.h"

namespace game::win {

class StarShower : public engine::Script {
public:
    void start() override;

private:
    engine::Routine shower();
    void throwStar(engine::Vec2 halfView);
    void twinkle(engine::Vec2 halfView);
};

}  // namespace game::win
