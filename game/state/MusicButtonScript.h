// The music switch: shows its on or off icon, flips GameStatic::dataSpec->isMusicOn and pauses or
// resumes the music (not while a game is paused), saving at once.
#pragma once

#include "platform/objects.h"

namespace game {

class MusicButtonScript : public engine::Script {
public:
    engine::Ref<engine::Object> musicOn;
    engine::Ref<engine::Object> musicOff;

    void start() override;
    // Bound to the toggle's tap. Switched on while paused, the music waits for the continue button.
    void SoundClick();
};

}  // namespace game
