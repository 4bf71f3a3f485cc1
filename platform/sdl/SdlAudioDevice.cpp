// Channels of SDL_mixer handed to voices; a channel whose voice has gone quiet serves the next one.
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/SdlCompanions.h"

namespace engine::sdl {

namespace {
constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
// Kept on top of the voices' channels, so voices do not use up the room for one-shots.
constexpr int oneShotChannels = 16;

// The clamp also keeps negative values from SDL_mixer, which takes a negative volume as a query.
// With a maximum of 128, 0.5 gives 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(volume, 1.0f)) * MIX_MAX_VOLUME));
}
}  // namespace

void SdlAudioDevice::open() {
    if (opened_)
        return;
    // Set before the attempt, so a failed opening is not tried again, and before the waiting loops
    // start, as play() would otherwise put them back among the waiting.
    opened_ = true;
    const SdlMixer* mixer = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? sdlMixer() : nullptr;
    if (!mixer || mixer->Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0) {
        SDL_Log("no audio device, the game stays silent: %s", SDL_GetError());
        waitingLoops_.clear();
        return;
    }
    mixer_ = mixer;
    mixer_->Mix_AllocateChannels(oneShotChannels);
    for (const auto& [voice, waiting] : waitingLoops_) {
        play(voice, waiting.clip, true, waiting.volume);
        if (waiting.paused)
            pause(voice);
    }
    waitingLoops_.clear();
}

SdlAudioDevice::~SdlAudioDevice() {
    if (mixer_) {
        mixer_->Mix_HaltChannel(-1);
        // The chunks are freed after the channels stop using them and before the mixer that loaded
        // them closes.
        chunks_.clear();
        mixer_->Mix_CloseAudio();
    }
    if (opened_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::play(int voice, const ClipAsset& clip, bool loop, float volume) {
    if (!opened_) {
        if (loop)
            waitingLoops_[voice] = {clip, volume, false};
        return;
    }
    Mix_Chunk* sound = mixer_ ? chunk(clip.file) : nullptr;
    if (!sound)
        return;
    int channel = channelFor(voice);
    // The volume is set before the sound starts, so its first samples already have the right
    // level.
    mixer_->Mix_Volume(channel, mixerVolume(volume));
    mixer_->Mix_PlayChannel(channel, sound, loop ? -1 : 0);
}

void SdlAudioDevice::playOneShot(const ClipAsset& clip, float volume) {
    Mix_Chunk* sound = mixer_ ? chunk(clip.file) : nullptr;
    if (!sound)
        return;
    int channel = mixer_->Mix_PlayChannel(-1, sound, 0);
    // The channel is known once the sound has started. With none free it is -1, which must not
    // reach Mix_Volume, where it means every channel.
    if (channel >= 0)
        mixer_->Mix_Volume(channel, mixerVolume(volume));
}

void SdlAudioDevice::pause(int voice) {
    if (auto waiting = waitingLoops_.find(voice); waiting != waitingLoops_.end())
        waiting->second.paused = true;
    // A voice gets a channel in play() after the mixer has opened, so a channel found here implies
    // that mixer_ is set.
    if (int channel = channelOf(voice); channel >= 0)
        mixer_->Mix_Pause(channel);
}

void SdlAudioDevice::resume(int voice) {
    if (auto waiting = waitingLoops_.find(voice); waiting != waitingLoops_.end())
        waiting->second.paused = false;
    if (int channel = channelOf(voice); channel >= 0)
        mixer_->Mix_Resume(channel);
}

void SdlAudioDevice::stop(int voice) {
    waitingLoops_.erase(voice);
    // The voice keeps its entry in channelOfVoice_; channelFor() gives the quiet channel back to
    // it or passes it to another voice.
    if (int channel = channelOf(voice); channel >= 0)
        mixer_->Mix_HaltChannel(channel);
}

bool SdlAudioDevice::isPlaying(int voice) const {
    int channel = channelOf(voice);
    // A paused channel still counts as playing for SDL_mixer, hence the second test. A loop
    // waiting for the device reports false.
    return channel >= 0 && mixer_->Mix_Playing(channel) && !mixer_->Mix_Paused(channel);
}

Mix_Chunk* SdlAudioDevice::chunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found == chunks_.end()) {
        SdlPtr<Mix_Chunk> loaded(mixer_->Mix_LoadWAV(file.c_str()));
        if (!loaded)
            SDL_Log("sound not played, cannot read %s: %s", file.c_str(), SDL_GetError());
        // A failed load is stored as null too, so the file is tried and logged once.
        found = chunks_.emplace(file, std::move(loaded)).first;
    }
    return found->second.get();
}

int SdlAudioDevice::channelFor(int voice) {
    if (int channel = channelOf(voice); channel >= 0)
        return channel;
    // Mix_Playing stays true while paused, so a paused voice keeps its channel.
    for (auto holder = channelOfVoice_.begin(); holder != channelOfVoice_.end(); ++holder) {
        if (mixer_->Mix_Playing(holder->second))
            continue;
        int channel = holder->second;
        channelOfVoice_.erase(holder);
        channelOfVoice_[voice] = channel;
        return channel;
    }
    // The first voice gets channel 0 with 17 allocated and 1 reserved, the second channel 1 with
    // 18 and 2. Reserving keeps one-shots, which ask for any free channel, off the voices'
    // channels.
    int channel = voiceChannels_++;
    mixer_->Mix_AllocateChannels(voiceChannels_ + oneShotChannels);
    mixer_->Mix_ReserveChannels(voiceChannels_);
    channelOfVoice_[voice] = channel;
    return channel;
}

int SdlAudioDevice::channelOf(int voice) const {
    auto found = channelOfVoice_.find(voice);
    return found == channelOfVoice_.end() ? -1 : found->second;
}

}  // namespace engine::sdl
