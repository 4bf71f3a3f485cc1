// The music player.
#include "game/state/MusicStatic.h"

#include <filesystem>
#include <limits>
#include <system_error>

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

// The browser's page makes the folders of the pack it fetches later before the game starts: a folder
// that stands empty holds tracks on their way.
bool MusicStatic::tracksOnTheirWay() const {
    std::error_code error;
    return !tracksFolder.empty() &&
           std::filesystem::is_directory(engine::resourcesFolder() + "/" + tracksFolder, error);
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
    audioSource->clip = audiosLoop[static_cast<std::size_t>(trackDrawn_ % lengthAudioLoop)];
    if (soundsOnArrival_ && isMusicOn())
        audioSource->play();
}

void MusicStatic::setRandomTrack() {
    if (audiosLoop.empty() && tracksOnTheirWay())
        readTracks();
    // Before its tracks are there the choice takes its one draw all the same, so every random choice
    // after it (the next deal among them) is the one a run with the tracks would make: a seed deals the
    // same levels in the browser as on the desktop. The track drawn plays once they arrive.
    if (audiosLoop.empty() && tracksOnTheirWay()) {
        trackDrawn_ = engine::random::range(0, std::numeric_limits<std::int32_t>::max());
        waitsForTracks_ = true;
        return;
    }
    const auto index = static_cast<std::size_t>(engine::random::range(0, lengthAudioLoop));
    if (index < audiosLoop.size())
        audioSource->clip = audiosLoop[index];
}

void MusicStatic::playMusic() {
    if (!isMusicOn() || !audioSource)
        return;
    setRandomTrack();
    soundsOnArrival_ = true;
    audioSource->play();
}

void MusicStatic::playMusicAny(const engine::AudioClip& audioClip) {
    if (!isMusicOn() || !audioSource)
        return;
    waitsForTracks_ = false;
    audioSource->clip = audioClip;
    audioSource->play();
}

void MusicStatic::pauseMusic() {
    soundsOnArrival_ = false;
    if (audioSource)
        audioSource->pause();
}

void MusicStatic::continueMusic() {
    if (!isMusicOn() || !audioSource)
        return;
    soundsOnArrival_ = true;
    if (!audioSource->clip && !waitsForTracks_)
        setRandomTrack();
    // Resume where the pause left off; a track that already sounds goes on rather than restarting.
    if (audioSource->isPaused())
        audioSource->unPause();
    else if (!audioSource->isPlaying())
        audioSource->play();
}

}  // namespace game
