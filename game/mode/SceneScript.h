// Every change of scene goes through here: the mode buttons, home and replay, the store links, quitting.
// No state; each operation is bound to a button's tap at design time, alone or after playAudioClick.
#pragma once

#include "platform/objects.h"

namespace game {

class SceneScript : public engine::Script {
public:
    void OpenHome();
    // The board modes set GameStatic::typeGame, then load "GameClassic"; the daily deal's board plays
    // the day chosen for it beforehand (LevelChoice), else today's.
    void OpenGameClassic();
    void OpenGameUnlimited();
    void OpenGameTravel();
    void OpenGameDaily();
    // "GameClassic" again in the mode last chosen.
    void OpenGameWithMode();
    // These two leave typeGame as it was.
    void OpenEndless();
    void OpenZumbla();
    // The screens one tap from home. The level select of a mode sets typeGame to it first.
    void OpenStatistics();
    void OpenSettings();
    void OpenDaily();
    void OpenLevelsClassic();
    void OpenLevelsTravel();
    void pauseAll();
    // Pauses the music source whether music is switched on or not.
    void pauseMusic();
    // Quits at once: no sound, no save.
    void ExitGame();
    void playAudioClick();
    // Opens the game's page (engine::device::gamePage: in a browser the page itself, elsewhere the
    // "projectPage" setting); where nothing can open it, a notice shows the address instead.
    void Rating();
    // Shares only the game's page.
    void ShareGame();
};

}  // namespace game
