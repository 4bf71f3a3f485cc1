// The scene "Home", the one the game opens with, and the decoration templates it picks from; also
// the pieces of it that hold the shared state, so a scene without the home screen can carry them.
#pragma once

#include <span>

#include "game/home/HomeEntries.h"

namespace game {

// Registers "Home" built with the game's own entries, homeEntries().
void registerHomeScene();
// The home screen with those entries in its menu, top to bottom; a test may register "Home" so
// to try another list.
void buildHome(std::span<const HomeEntry> entries);

// The start-up loader and the two long-lived players, "InitFilesScript", "AudioStatic" and
// "MusicStatic", which "Home" builds before anything that reads the saves.
void addLoaderAndPlayers();
// Bottom right: the music and sound switches; a tap clicks, then flips its switch.
void addSwitches();

}  // namespace game
