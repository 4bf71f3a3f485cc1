// Sound through SDL_mixer (opened by open()): each voice gets a channel of its own while it sounds,
// one-shots take any free channel. Without an audio device the game stays silent and says so once.
// Until it opens, looping voices wait (paused or not) and start when it does; other sounds are dropped.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/audio.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

struct SdlMixer;

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the audio device the first time; later calls do nothing.
    void open();

    void play(int voice, const ClipAsset& clip, bool loop, float volume) override;
    void playOneShot(const ClipAsset& clip, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;

private:
    struct WaitingLoop {
        ClipAsset clip;
        float volume = 1;
        bool paused = false;
    };

    Mix_Chunk* chunk(const std::string& file);
    int channelFor(int voice);
    int channelOf(int voice) const;  // -1 when the voice holds none

    bool opened_ = false;
    std::unordered_map<int, WaitingLoop> waitingLoops_;  // by voice, until the device opens
    const SdlMixer* mixer_ = nullptr;                    // null while the game is silent
    int voiceChannels_ = 0;            // channels 0 .. voiceChannels_-1 are kept for voices
    std::unordered_map<int, int> channelOfVoice_;
    std::unordered_map<std::string, SdlPtr<Mix_Chunk>> chunks_;  // null: the file could not be read
};

}  // namespace engine::sdl
