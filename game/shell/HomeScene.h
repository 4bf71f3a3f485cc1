// The scene "Home", the one the game opens with.
#pragma once

namespace game {

void registerHomeScene();

}  // namespace game
