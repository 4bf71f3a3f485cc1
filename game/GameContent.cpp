// One call per subsystem, so the program and the tests set the game up the same way.
#include "game/GameContent.h"

#include "game/board/modes/BoardMode.h"
#include "game/board/rules/BoardContent.h"
#include "game/board/scene/GameClassicScene.h"
#include "game/endless/EndlessContent.h"
#include "game/endless/EndlessScene.h"
#include "game/home/HomeScene.h"
#include "game/records/SettingsScene.h"
#include "game/records/StatisticsScene.h"
#include "game/select/SelectContent.h"
#include "game/shell/ShellContent.h"
#include "game/state/StateContent.h"
#include "game/ui/KeyboardPlay.h"
#include "game/zumbla/ZumblaContent.h"

namespace game {

void registerGameContent() {
    registerStateContent(boardModeName);
    registerBoardContent();
    registerGameClassicScene();
    registerEndlessContent();
    registerEndlessScene();
    registerHomeScene();
    registerStatisticsScene();
    registerSettingsScene();
    registerSelectContent();
    registerShellContent();
    registerZumblaContent();
    ui::registerKeyboardPlay();
}

}  // namespace game
