// The scene "Settings", one tap from home: sound and music (the pause panel's own switches, so both
// show and save the same DataSpec members), the language (the system's unless the player picks one),
// reduced motion (the system's, on or off), whether the board shows its hint and undo buttons, and
// the About card. Every choice is a chip named after what its tap does ("chooseLanguage_vi",
// "chooseReducedMotion_on", "hideUndoButton"), saved in the records file at once.
#pragma once

namespace game {

void registerSettingsScene();

}  // namespace game
