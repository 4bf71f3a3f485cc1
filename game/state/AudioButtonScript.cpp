// The sound switch.
#include "game/state/AudioButtonScript.h"

#include "game/state/GameStatic.h"

namespace game {

// Both need the saves loaded (the home scene's loader); without them the switch stays as it is.
void AudioButtonScript::start() {
    if (GameStatic::dataSpec)
        showIcons(GameStatic::dataSpec->isSoundOn);
}

void AudioButtonScript::SoundClick() {
    if (!GameStatic::dataSpec)
        return;
    bool& isSoundOn = GameStatic::dataSpec->isSoundOn;
    isSoundOn = !isSoundOn;
    showIcons(isSoundOn);
    GameStatic::saveData();
}

void AudioButtonScript::showIcons(bool on) {
    if (soundOn)
        soundOn->setActive(on);
    if (soundOff)
        soundOff->setActive(!on);
}

}  // namespace game
