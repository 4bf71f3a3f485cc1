// The sound switch: shows its on or off icon and flips GameStatic::dataSpec->isSoundOn, saving at once.
#pragma once

#include "platform/objects.h"

namespace game {

class AudioButtonScript : public engine::Script {
public:
    engine::Ref<engine::Object> soundOn;
    engine::Ref<engine::Object> soundOff;

    void start() override;
    // Bound to the toggle's tap. Turning sound off lets an effect already sounding run to its end.
    void SoundClick();
};

}  // namespace game
