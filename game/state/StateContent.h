// Registers what the shared state adds to the engine: the "game", "files" and "camera" dump sections.
#pragma once

namespace game {

void registerStateContent();

}  // namespace game
