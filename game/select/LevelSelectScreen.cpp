// Opening the level select at the player's level, and a level played from it.
#include "game/select/LevelSelectScreen.h"

#include <algorithm>
#include <cstdint>

#include "game/board/rules/LevelChoice.h"
#include "game/state/GameStatic.h"

namespace game {

void LevelSelectScreen::awake() {
    if (!mode || !mode->counter || !GameStatic::dataSpec) {
        setEnabled(false);
        sceneScript->OpenHome();
        return;
    }
    // Levels count from 1 and rows from 0: level 4 is in row 0, level 5 in row 1.
    scroll->centreOn((current - 1) / columns);
}

void LevelSelectScreen::play(std::int32_t level) {
    if (scroll->pressMoved() || level > current)
        return;
    GameStatic::PlayAudioClick();
    // The level is handed over first, as opening the game scene takes none.
    LevelChoice::playNext(mode->type, level);
    sceneScript->OpenGameWithMode();
}

std::int32_t LevelSelectScreen::rowsFor(std::int32_t current) {
    // Held in 64 bits so that adding columns - 1 can't overflow; the division rounds up, so 9
    // levels give 12 / 4 = 3 rows.
    const std::int64_t levels = std::max(current, GameStatic::amountLevelClassicDesigned);
    return static_cast<std::int32_t>((levels + columns - 1) / columns);
}

}  // namespace game
