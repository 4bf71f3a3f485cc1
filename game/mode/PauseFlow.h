// The pause, continue and quit steps every game mode shares, for its controller's
// clickButtonPause, clickButtonContinue and clickButtonQuit. What differs is the clock: Endless and
// Zumbla stop time while paused, the board lets its tweens and routines run on under its panel.
// Each controller adds its own steps (the board's sleep countdown, emptying the board, tiles tagged
// "Unit") around these calls:
//
//   void EndlessManager::clickButtonPause() { pauseMode(*panelPause, *buttonPause, PauseClock::Stops); }
//   void EndlessManager::clickButtonQuit() {
//       quitMode(PauseClock::Stops);
//       for (engine::Object* tile : engine::findAllWithTag(GameStatic::TagUnit))
//           engine::destroy(*tile);
//   }
#pragma once

#include "platform/objects.h"

namespace game {

enum class PauseClock {
    RunsOn,  // the time scale is left as it is
    Stops,   // time scale 0 while paused, 1 on continue and on quit
};

// isPause set, the music paused, the pause panel shown and the pause button hidden, the screen
// allowed to sleep, the clock stopped where it stops, then the click.
void pauseMode(engine::Object& panelPause, engine::Object& buttonPause, PauseClock clock);
// isPause cleared, the music continued, the pause panel hidden and the pause button shown, the
// screen kept awake, the clock running again, then the click.
void continueMode(engine::Object& panelPause, engine::Object& buttonPause, PauseClock clock);
// Leaving the mode's scene: the clock running again, every tween paused, then the click.
void quitMode(PauseClock clock);

}  // namespace game
