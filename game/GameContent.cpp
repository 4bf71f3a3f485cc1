// One call per subsystem, so the program and the tests set the game up the same way.
#include "game/GameContent.h"

#include "game/board/rules/BoardContent.h"
#include "game/board/scene/GameClassicScene.h"
#include "game/endless/EndlessContent.h"
#include "game/endless/EndlessScene.h"
#include "game/shell/HomeScene.h"
#include "game/state/StateContent.h"

namespace game {

void registerGameContent() {
    registerStateContent();
    registerBoardContent();
    registerGameClassicScene();
    registerEndlessContent();
    registerEndlessScene();
    registerHomeScene();
}

}  // namespace game
