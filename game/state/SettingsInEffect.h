// What the player's settings come to: their own choice where they made one the game can follow,
// else what the device says. Before the records are loaded every setting is at its default.
#pragma once

#include <string>

namespace game {

// The player's language when the game speaks it, else the system's when the game speaks that,
// else English: a code of gameLanguages().
std::string languageInEffect();
// The system's language as the game would follow it: a code of gameLanguages().
std::string systemLanguageInEffect();
// Whether motion is to be reduced: as the player chose ("on", "off"), or as the device prefers while
// the choice is "system".
bool reducedMotionInEffect();
bool hintButtonShown();
bool undoButtonShown();

}  // namespace game
