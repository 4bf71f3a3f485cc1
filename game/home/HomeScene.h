// The scene "Home", the one the game opens with, and the decoration templates it picks from; also
// the pieces of it that hold the shared state, so a scene without the home screen can carry them.
#pragma once

namespace game {

void registerHomeScene();

// The start-up loader and the two long-lived players, "InitFilesScript", "AudioStatic" and
// "MusicStatic", which "Home" builds before anything that reads the saves.
void addLoaderAndPlayers();
// Bottom right: the music and sound switches; a tap clicks, then flips its switch.
void addSwitches();

}  // namespace game
