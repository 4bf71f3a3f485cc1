// A silent audio device that remembers what each voice was told, for tests and scripted runs.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/audio.h"

namespace engine {

class RecordingAudioDevice final : public AudioDevice {
public:
    struct Voice {
        std::string clip;  // the clip's name
        bool loop = false;
        bool playing = false;  // until stopped: without sound there is no end to wait for
        bool paused = false;
    };

    void play(int voice, const ClipAsset& clip, bool loop, float volume) override;
    void playOneShot(const ClipAsset& clip, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;

    // What the voice was last told, or nullptr for a voice never played.
    const Voice* voice(int voice) const;

private:
    std::unordered_map<int, Voice> voices_;
};

}  // namespace engine
