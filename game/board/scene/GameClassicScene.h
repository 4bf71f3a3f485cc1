// The board scene "GameClassic" at the 1080 × 1920 reference: top bar, six layer panels and their
// markers, the seven-slot tray, the boosters, the pause panel and the two end panels, with the
// controller, the end presenter and the scene's buttons wired; plus the placeholder template and the
// win celebrations the scene draws from.
#pragma once

namespace game {

void registerGameClassicScene();

}  // namespace game
