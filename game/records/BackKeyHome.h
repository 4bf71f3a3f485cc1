// The back key of a screen reached from home: it closes the panel open over the screen, if there is
// one, else goes back home as the home button does. The home screen's own back key (the shell's)
// is the one that quits, on a second press there.
#pragma once

#include "game/mode/SceneScript.h"
#include "platform/objects.h"

namespace game {

class BackKeyHome : public engine::Script {
public:
    engine::Ref<SceneScript> sceneScript;
    engine::Ref<engine::Object> panel;  // none, or one that opens over the screen (About)

    void update() override;
};

}  // namespace game
