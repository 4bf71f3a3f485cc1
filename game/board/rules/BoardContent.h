// Registers what the layered board adds to the engine: the tile template and the "board" and "fair"
// dump sections.
#pragma once

namespace game {

void registerBoardContent();

}  // namespace game
