// The music player: one random track at a time from a list, one instance kept across scene loads.
// Every call reads GameStatic::dataSpec->isMusicOn; only pauseMusic ignores it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/objects.h"
#include "platform/resources.h"

namespace game {

class MusicStatic : public engine::Script {
public:
    engine::Ref<engine::AudioSource> audioSource;  // loops its clip (a design-time setting)
    std::vector<engine::AudioClip> audiosLoop;
    std::int32_t lengthAudioLoop = 0;  // copied from audiosLoop when created
    // Where audiosLoop is read again while it is empty and the folder stands: in the browser the tracks
    // come in a pack fetched once the home screen runs, a moment after the music is first asked for.
    std::string tracksFolder;
    static inline engine::Ref<MusicStatic> musicStatic;

    // Runs one operation on the single instance, or does nothing while there is none (a scene opened
    // without the home screen's players): MusicStatic::tell(&MusicStatic::pauseMusic).
    static void tell(void (MusicStatic::*operation)()) {
        if (musicStatic)
            (musicStatic.get()->*operation)();
    }

    // The single-instance rule, then lengthAudioLoop.
    void awake() override;
    // Music asked for before its tracks arrived starts once they are there.
    void update() override;

    void playMusic();  // a new random track from its beginning
    void playMusicAny(const engine::AudioClip& audioClip);
    void pauseMusic();
    void continueMusic();  // resumes the paused track, or starts a random one when there is none

private:
    void setRandomTrack();
    void readTracks();
    bool tracksOnTheirWay() const;

    bool waitsForTracks_ = false;
    std::int32_t trackDrawn_ = 0;   // the draw of the track to play once the tracks are there
    bool soundsOnArrival_ = false;  // asked to play and not paused since
    float untilLook_ = 0;           // real seconds until the folder is read again
};

}  // namespace game
