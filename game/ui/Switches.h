// The sound and music switches: round blue buttons named after their scripts, showing the icon of
// the switch's state; a tap clicks, then flips the switch and saves it.
#pragma once

#include "game/state/AudioButtonScript.h"
#include "game/state/MusicButtonScript.h"
#include "platform/objects.h"
#include "platform/types.h"

namespace game::ui {

// "AudioButtonScript", with its icons "soundOn" and "soundOff".
AudioButtonScript& soundSwitch(engine::Object* parent, engine::Vec2 place);
// "MusicButtonScript", with its icons "musicOn" and "musicOff".
MusicButtonScript& musicSwitch(engine::Object* parent, engine::Vec2 place);
// Both, the sound switch built first.
void switchPair(engine::Object* parent, engine::Vec2 soundPlace, engine::Vec2 musicPlace);

}  // namespace game::ui
