// The sound-effect player.
#include "game/state/AudioStatic.h"

#include "game/state/GameStatic.h"

namespace game {

namespace {

// Before the saves are loaded the record's defaults apply.
bool isSoundOn() {
    // value_or gives a copy of the record, or a default one when the optional is empty, so nothing
    // is dereferenced too early and sound counts as on until the saves are read.
    return GameStatic::dataSpec.value_or(DataSpec{}).isSoundOn;
}

}  // namespace

void AudioStatic::awake() {
    engine::claimSingleInstance(audioStatic, *this);
}

void AudioStatic::playOnTap(const engine::AudioClip& clip) {
    if (!isSoundOn() || !audioSourceTap)
        return;
    // The clip has to be set before play(), or the source would sound the previous effect again.
    audioSourceTap->clip = clip;
    audioSourceTap->play();
}

void AudioStatic::playOnEffect(const engine::AudioClip& clip) {
    // The clip goes in as an argument and is not assigned to the source, so a match followed at
    // once by a drop lets both be heard.
    if (isSoundOn() && audioSourceEffect)
        audioSourceEffect->playOneShot(clip);
}

void AudioStatic::playAudioWin() {
    playOnTap(win);
}

void AudioStatic::playAudioGameOver() {
    playOnTap(gameOver);
}

void AudioStatic::playAudioClick() {
    playOnTap(click);
}

void AudioStatic::playAudioTapUnit() {
    playOnTap(tapUnit);
}

void AudioStatic::playAudioTapEndless() {
    playOnTap(tapEndless);
}

void AudioStatic::playAudioHint() {
    playOnTap(hint);
}

void AudioStatic::playAudioRefresh() {
    playOnTap(refresh);
}

void AudioStatic::playAudioMatch() {
    playOnEffect(match);
}

void AudioStatic::playAudioMoveFast() {
    playOnEffect(moveFast);
}

void AudioStatic::playAudioDrop() {
    playOnEffect(drop);
}

void AudioStatic::playAudioClear() {
    playOnEffect(clear);
}

}  // namespace game
