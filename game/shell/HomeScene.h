// The scene "Home", the one the game opens with, and the decoration templates it picks from.
#pragma once

namespace game {

void registerHomeScene();

}  // namespace game
