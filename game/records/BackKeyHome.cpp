// Back home on the back key.
#include "game/records/BackKeyHome.h"

#include "platform/input.h"

namespace game {

void BackKeyHome::update() {
    if (!engine::input::backKeyDown())
        return;
    if (panel && panel->activeSelf())
        panel->setActive(false);
    else
        sceneScript->OpenHome();
}

}  // namespace game
