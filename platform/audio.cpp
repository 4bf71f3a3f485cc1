// Audio sources: they hand their clips to the backend's device and keep what started, for the dump.
#include "platform/audio.h"

#include <algorithm>
#include <deque>

#include "platform/internal.h"

namespace engine {

namespace {
// Enough for every effect between two dumps of a scenario; past it the oldest names give way.
constexpr std::size_t maxKeptEffects = 1000;

// The sources are borrowed pointers: each constructor adds itself and each destructor takes itself
// out.
struct AudioState {
    AudioDevice* device = nullptr;
    int nextVoice = 0;
    bool keepingEffects = true;
    std::deque<std::string> startedEffects;
    std::vector<AudioSource*> sources;
};

// Built on first use, so a source constructed during static initialisation already finds it.
AudioState& audioState() {
    static AudioState state;
    return state;
}

void noteStartedEffect(const std::string& name) {
    AudioState& state = audioState();
    if (!state.keepingEffects)
        return;
    // At 1000 names the oldest goes before the new one enters, so the record never grows past the
    // limit.
    if (state.startedEffects.size() == maxKeptEffects)
        state.startedEffects.pop_front();
    state.startedEffects.push_back(name);
}
}  // namespace

// Voice numbers only count up, so a destroyed source's number is not handed to a later one.
AudioSource::AudioSource() : voice_(audioState().nextVoice++) {
    audioState().sources.push_back(this);
}

// Stops first, so that the device does not go on sounding a voice whose source is gone.
AudioSource::~AudioSource() {
    stop();
    std::erase(audioState().sources, this);
}

void AudioSource::play() {
    if (!clip)
        return;
    paused_ = false;
    playing_ = true;
    if (!loop)
        noteStartedEffect(clip->name);
    if (auto* device = audioState().device)
        device->play(voice_, *clip, loop, volume);
}

// Uses no voice number and leaves playing_ alone, so pausing or stopping the source passes no
// order for the one-shot to the device.
void AudioSource::playOneShot(const AudioClip& oneShot) {
    if (!oneShot)
        return;
    noteStartedEffect(oneShot->name);
    if (auto* device = audioState().device)
        device->playOneShot(*oneShot, volume);
}

void AudioSource::pause() {
    if (!playing_)
        return;
    paused_ = true;
    if (auto* device = audioState().device)
        device->pause(voice_);
}

void AudioSource::unPause() {
    if (!paused_)
        return;
    paused_ = false;
    if (auto* device = audioState().device)
        device->resume(voice_);
}

// Unconditional, and the destructor calls it too, so a device must accept a stop for a voice that
// never started.
void AudioSource::stop() {
    paused_ = false;
    playing_ = false;
    if (auto* device = audioState().device)
        device->stop(voice_);
}

// playing_ stays true when a clip runs out by itself; only the device knows that. Without a
// device, a started clip counts as playing until it is paused or stopped.
bool AudioSource::isPlaying() const {
    if (!playing_ || paused_)
        return false;
    auto* device = audioState().device;
    return loop || !device || device->isPlaying(voice_);
}

namespace audio {

void setDevice(AudioDevice* device) {
    audioState().device = device;
}

void keepStartedEffects(bool keep) {
    audioState().keepingEffects = keep;
    audioState().startedEffects.clear();
}

std::vector<std::string> takeStartedEffects() {
    std::deque<std::string>& kept = audioState().startedEffects;
    std::vector<std::string> started(std::make_move_iterator(kept.begin()),
                                     std::make_move_iterator(kept.end()));
    // The moved-from strings are still elements, so they have to be cleared out.
    kept.clear();
    return started;
}

// First means earliest constructed among the living sources, even if it is silent or has no clip.
std::optional<MusicState> musicState() {
    auto& sources = audioState().sources;
    auto music = std::find_if(sources.begin(), sources.end(), [](AudioSource* s) { return s->loop; });
    if (music == sources.end())
        return std::nullopt;
    AudioSource& source = **music;
    return MusicState{source.clip ? source.clip->name : std::string{}, source.isPlaying()};
}

}  // namespace audio

namespace detail {
void resetAudio() {
    audioState().startedEffects.clear();
}
}  // namespace detail

}  // namespace engine
