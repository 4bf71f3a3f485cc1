// The music player.
#include "game/state/MusicStatic.h"

#include "game/state/GameStatic.h"
#include "platform/random.h"

namespace game {

namespace {

// Before the saves are loaded the record's defaults apply.
bool isMusicOn() {
    return GameStatic::dataSpec.value_or(DataSpec{}).isMusicOn;
}

}  // namespace

void MusicStatic::awake() {
    engine::claimSingleInstance(musicStatic, *this);
    lengthAudioLoop = static_cast<std::int32_t>(audiosLoop.size());
}

void MusicStatic::setRandomTrack() {
    const auto index = static_cast<std::size_t>(engine::random::range(0, lengthAudioLoop));
    if (index < audiosLoop.size())
        audioSource->clip = audiosLoop[index];
}

void MusicStatic::playMusic() {
    if (!isMusicOn() || !audioSource)
        return;
    setRandomTrack();
    audioSource->play();
}

void MusicStatic::playMusicAny(const engine::AudioClip& audioClip) {
    if (!isMusicOn() || !audioSource)
        return;
    audioSource->clip = audioClip;
    audioSource->play();
}

void MusicStatic::pauseMusic() {
    if (audioSource)
        audioSource->pause();
}

void MusicStatic::continueMusic() {
    if (!isMusicOn() || !audioSource)
        return;
    if (!audioSource->clip)
        setRandomTrack();
    // Resume where the pause left off; a track that already sounds goes on rather than restarting.
    if (audioSource->isPaused())
        audioSource->unPause();
    else if (!audioSource->isPlaying())
        audioSource->play();
}

}  // namespace game
