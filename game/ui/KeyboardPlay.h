// Keyboard and gamepad play as the game sets it up on the engine's focus (platform/focus.h): the
// shortcut keys press the buttons of these names wherever a scene has them (P and Start
// "clickButtonPause", H "ButtonHint", Z "ButtonUndo", Y "ButtonRedo"), every target the focus
// comes to is said in words (engine::speech), and the ring stands still while motion is reduced.
#pragma once

#include <string>

#include "platform/objects.h"

namespace game::ui {

void registerKeyboardPlay();

// A focus target in words: the texts its labels show; a target showing none (an icon, a tile) says
// its words from the table of Spoken.h, those of its shown parts (a switch's state, a tile's
// highlight), a tile's animal ("spriteAnimal"), then the numbers it shows (a booster's uses left).
std::string targetWords(const engine::Object* target, const std::string& name);

}  // namespace game::ui
