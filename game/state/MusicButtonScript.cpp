// The music switch.
#include "game/state/MusicButtonScript.h"

#include "game/state/GameStatic.h"
#include "game/state/MusicStatic.h"

namespace game {

// Both need the saves loaded (the home scene's loader); without them the switch stays as it is.
void MusicButtonScript::start() {
    if (GameStatic::dataSpec)
        showIcons(GameStatic::dataSpec->isMusicOn);
}

void MusicButtonScript::SoundClick() {
    if (!GameStatic::dataSpec)
        return;
    bool& isMusicOn = GameStatic::dataSpec->isMusicOn;
    isMusicOn = !isMusicOn;
    if (auto& music = MusicStatic::musicStatic) {
        if (!isMusicOn)
            music->pauseMusic();
        else if (!GameStatic::isPause)
            music->continueMusic();
    }
    showIcons(isMusicOn);
    GameStatic::saveData();
}

void MusicButtonScript::showIcons(bool on) {
    if (musicOn)
        musicOn->setActive(on);
    if (musicOff)
        musicOff->setActive(!on);
}

}  // namespace game
