// What the Statistics and Settings screens share: the fitted camera (at least 9 × 17 units) and a
// random background, the advert pacer, the back key that goes home, the title on its ribbon at the
// top with the home button beside it, and the node their content hangs from, centred in the band
// below the title at every shape of view.
#pragma once

#include <string>

#include "game/mode/SceneScript.h"
#include "game/records/BackKeyHome.h"
#include "platform/objects.h"

namespace game {

struct ScreenFrame {
    SceneScript& scenes;
    BackKeyHome& backKey;
    engine::Object& content;  // "Content": y 0 is the middle of the band below the title
};

ScreenFrame buildScreenFrame(const std::string& title);

}  // namespace game
