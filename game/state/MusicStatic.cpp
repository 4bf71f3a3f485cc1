// The music player.
#include "game/state/MusicStatic.h"

#include "game/state/GameStatic.h"
#include "platform/random.h"
#include "platform/timing.h"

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

void MusicStatic::readTracks() {
    audiosLoop = engine::loadAllClips(tracksFolder);
    lengthAudioLoop = static_cast<std::int32_t>(audiosLoop.size());
}

// Twice a second at most: a listing of the folder is not free on every platform.
void MusicStatic::update() {
    constexpr float lookEvery = 0.5f;
    if (!waitsForTracks_ || (untilLook_ -= engine::unscaledDeltaTime()) > 0)
        return;
    untilLook_ = lookEvery;
    readTracks();
    if (audiosLoop.empty())
        return;
    waitsForTracks_ = false;
    continueMusic();
}

void MusicStatic::setRandomTrack() {
    if (audiosLoop.empty() && !tracksFolder.empty())
        readTracks();
    waitsForTracks_ = audiosLoop.empty() && !tracksFolder.empty();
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
    waitsForTracks_ = false;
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
