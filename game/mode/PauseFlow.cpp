// The pause flow of the game modes.
#include "game/mode/PauseFlow.h"

#include "game/state/GameStatic.h"
#include "game/state/MusicStatic.h"
#include "game/state/PlayRecords.h"
#include "platform/timing.h"

namespace game {

// continueMode undoes these steps one by one, so both need the same clock value: pausing with
// Stops and continuing with RunsOn would leave the time scale at 0.
void pauseMode(engine::Object& panelPause, engine::Object& buttonPause, PauseClock clock) {
    GameStatic::isPause = true;
    PlayRecords::pauseBegins();
    MusicStatic::tell(&MusicStatic::pauseMusic);
    panelPause.setActive(true);
    buttonPause.setActive(false);
    GameStatic::defaultSleep();
    if (clock == PauseClock::Stops)
        engine::setTimeScale(0);
    GameStatic::PlayAudioClick();
}

void continueMode(engine::Object& panelPause, engine::Object& buttonPause, PauseClock clock) {
    GameStatic::isPause = false;
    PlayRecords::pauseEnds();
    MusicStatic::tell(&MusicStatic::continueMusic);
    panelPause.setActive(false);
    buttonPause.setActive(true);
    GameStatic::neverSleep();
    if (clock == PauseClock::Stops)
        engine::setTimeScale(1);
    GameStatic::PlayAudioClick();
}

void quitMode(PauseClock clock) {
    // Quitting while paused does not pass through continueMode, and the time scale is set for the
    // engine, not for one scene; without this a paused mode would leave it at 0.
    if (clock == PauseClock::Stops)
        engine::setTimeScale(1);
    GameStatic::pauseAllTween();
    GameStatic::PlayAudioClick();
}

}  // namespace game
