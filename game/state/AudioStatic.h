// The sound-effect player: eleven clips on two sources, one instance kept across scene loads.
//
// Every effect first reads GameStatic::dataSpec->isSoundOn and does nothing while it is off.
// Tap-source effects replace the tap source's clip and restart it (cutting the one before);
// effect-source effects play once on top of whatever already sounds.
#pragma once

#include "platform/audio.h"
#include "platform/objects.h"
#include "platform/resources.h"

namespace game {

class AudioStatic : public engine::Script {
public:
    engine::Ref<engine::AudioSource> audioSourceEffect;
    engine::Ref<engine::AudioSource> audioSourceTap;
    engine::AudioClip hint;        // auto-match booster
    engine::AudioClip refresh;     // shuffle booster
    engine::AudioClip match;       // three alike removed
    engine::AudioClip win;         // board level won
    engine::AudioClip gameOver;    // the second, later sound of a loss
    engine::AudioClip tapUnit;     // a tile tapped (board, Zumbla, tutorial)
    engine::AudioClip click;       // a button pressed
    engine::AudioClip tapEndless;  // a tile tapped in Endless
    engine::AudioClip moveFast;    // a board layer sliding into place
    engine::AudioClip drop;        // the first sound of a loss
    engine::AudioClip clear;       // the Zumbla chain advancing
    // The single instance; empty until the first player is created.
    static inline engine::Ref<AudioStatic> audioStatic;

    // Plays one effect on the single instance, or does nothing while there is none (a scene opened
    // without the home screen's players): AudioStatic::tell(&AudioStatic::playAudioMatch).
    static void tell(void (AudioStatic::*effect)()) {
        if (audioStatic)
            (audioStatic.get()->*effect)();
    }

    // The single-instance rule: the first player stays for good, a later copy destroys itself.
    void awake() override;

    // Tap source.
    void playAudioWin();
    void playAudioGameOver();
    void playAudioClick();
    void playAudioTapUnit();
    void playAudioTapEndless();
    void playAudioHint();
    void playAudioRefresh();
    // Effect source.
    void playAudioMatch();
    void playAudioMoveFast();
    void playAudioDrop();
    void playAudioClear();

private:
    void playOnTap(const engine::AudioClip& clip);
    void playOnEffect(const engine::AudioClip& clip);
};

}  // namespace game
