// Now and then lets its object fall from where it rests, zigzagging, turning and fading out on the
// way, then puts it back (a leaf that lets go); unseen between falls, and with reduced motion never
// seen. The object needs a CanvasGroup to fade.
#pragma once

#include "platform/objects.h"
#include "platform/timing.h"

namespace game {

class FxFall : public engine::Script {
public:
    float fallDistance = 3;    // world units straight down, over the whole fall
    float fallSeconds = 4;     // one fall
    float zigzagWidth = 0.4f;  // sideways swing each way
    float turnDegrees = 200;   // turned over one fall; negative turns clockwise
    float restMinSeconds = 1;  // unseen between two falls, a random time in [min, max)
    float restMaxSeconds = 4;

    void start() override;

private:
    engine::Routine fall();
    float restSeconds() const;
};

}  // namespace game
