// Everything the Zumbla mode adds to the game: its templates, the scene "Zumbla" and the "zumbla"
// section of the scenario dump.
#pragma once

namespace game {

void registerZumblaContent();

}  // namespace game
