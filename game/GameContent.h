// Registers everything the game adds to the engine: scenes, templates and dump sections.
#pragma once

namespace game {

// Call once after the engine exists, before the first scene is loaded.
void registerGameContent();

}  // namespace game
