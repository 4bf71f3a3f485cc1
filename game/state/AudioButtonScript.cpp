// The sound switch.
#include "game/state/AudioButtonScript.h"

#include "game/state/GameStatic.h"
#include "game/state/SwitchIcons.h"

namespace game {

// Both need the saves loaded (the home scene's loader); without them the switch stays as it is.
void AudioButtonScript::start() {
    if (GameStatic::dataSpec)
        showSwitchIcons(GameStatic::dataSpec->isSoundOn, soundOn, soundOff);
}

void AudioButtonScript::SoundClick() {
    if (!GameStatic::dataSpec)
        return;
    bool& isSoundOn = GameStatic::dataSpec->isSoundOn;
    isSoundOn = !isSoundOn;
    showSwitchIcons(isSoundOn, soundOn, soundOff);
    GameStatic::saveData();
}

}  // namespace game
