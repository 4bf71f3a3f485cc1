// The music switch.
#include "game/state/MusicButtonScript.h"

#include "game/state/GameStatic.h"
#include "game/state/MusicStatic.h"
#include "game/state/SwitchIcons.h"

namespace game {

// Both need the saves loaded (the home scene's loader); without them the switch stays as it is.
void MusicButtonScript::start() {
    if (GameStatic::dataSpec)
        showSwitchIcons(GameStatic::dataSpec->isMusicOn, musicOn, musicOff);
}

void MusicButtonScript::SoundClick() {
    if (!GameStatic::dataSpec)
        return;
    bool& isMusicOn = GameStatic::dataSpec->isMusicOn;
    isMusicOn = !isMusicOn;
    if (!isMusicOn)
        MusicStatic::tell(&MusicStatic::pauseMusic);
    else if (!GameStatic::isPause)
        MusicStatic::tell(&MusicStatic::continueMusic);
    showSwitchIcons(isMusicOn, musicOn, musicOff);
    GameStatic::saveData();
}

}  // namespace game
