// Keeps the state of every voice; the engine itself records which effects started.
#include "platform/headless/RecordingAudioDevice.h"

namespace engine {

// Models playback as flags per voice number and makes no sound: play() replaces a voice's whole
// state, the other voice calls change or read it, and a number never played is ignored or reported
// as not playing.
void RecordingAudioDevice::play(int voice, const ClipAsset& clip, bool loop, float /*volume*/) {
    voices_[voice] = Voice{clip.name, loop, true, false};
}

void RecordingAudioDevice::playOneShot(const ClipAsset& /*clip*/, float /*volume*/) {}

void RecordingAudioDevice::pause(int voice) {
    if (auto found = voices_.find(voice); found != voices_.end() && found->second.playing)
        found->second.paused = true;
}

// Leaves `playing` alone, so resuming a stopped voice does not start it.
void RecordingAudioDevice::resume(int voice) {
    if (auto found = voices_.find(voice); found != voices_.end())
        found->second.paused = false;
}

// The entry stays, so voice() can still tell which clip was last played.
void RecordingAudioDevice::stop(int voice) {
    if (auto found = voices_.find(voice); found != voices_.end()) {
        found->second.playing = false;
        found->second.paused = false;
    }
}

bool RecordingAudioDevice::isPlaying(int voice) const {
    const Voice* state = this->voice(voice);
    return state && state->playing && !state->paused;
}

const RecordingAudioDevice::Voice* RecordingAudioDevice::voice(int voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace engine
