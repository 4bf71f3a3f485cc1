// The scene "Zumbla": fitted camera, background, the field and the winding track with its goal and
// end marker, the burrow the tiles come out of, the queue tray with its seven slots, the score, best
// score, countdown bar and pause button, the pause and game-over panels, and the controller.
#pragma once

namespace game {

void registerZumblaScene();

}  // namespace game
