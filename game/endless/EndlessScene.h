// The scene "Endless" at the 1080 × 1920 reference: the fitted camera that places the two lines, the
// field drawn in the world (background, start line with its seven places, the danger line tiles must
// not touch), the score bar, the pause panel and the game-over panel, with the controller wired.
#pragma once

namespace game {

void registerEndlessScene();

}  // namespace game
