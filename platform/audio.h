// Audio sources and the device that plays them.
//
// A source plays one clip at a time (play replaces and restarts it) and any number of one-shots on
// top. A looping source is treated as music by the scenario dump; every other start is an effect.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/objects.h"
#include "platform/resources.h"

namespace engine {

class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip clip;
    bool loop = false;
    float volume = 1;

    void play();                              // (re)starts `clip` from its beginning
    void playOneShot(const AudioClip& clip);  // on top of whatever sounds
    void pause();
    void unPause();  // resumes a paused clip where it stopped
    void stop();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

private:
    int voice_;
    bool playing_ = false;
    bool paused_ = false;
};

// What a backend implements; voice numbers are the engine's, one per source.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(int voice, const ClipAsset& clip, bool loop, float volume) = 0;
    virtual void playOneShot(const ClipAsset& clip, float volume) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice) const = 0;
};

namespace audio {
void setDevice(AudioDevice* device);  // nullptr: silent (sounds are still recorded)
// Whether the names of started effects are kept for takeStartedEffects: yes at first, for scenarios
// and tests; a program that never reads them turns it off. Either way the record starts empty.
void keepStartedEffects(bool keep);
// Effect clip names started since the last call, in order, the latest 1000 at most; clears the record.
std::vector<std::string> takeStartedEffects();
// The first looping source: its clip name (empty when it has none) and whether it sounds.
struct MusicState {
    std::string clip;
    bool playing = false;
};
std::optional<MusicState> musicState();
}  // namespace audio

}  // namespace engine
