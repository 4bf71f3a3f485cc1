// The home screen's decorations, one of which HomeManagerScript picks each time "Home" opens:
// templates "HomeFx/Clouds", "HomeFx/Flyers" and "HomeFx/Leaves". They keep to the sky above the
// title and the top corners, clear of the menu and the tutorial, and never take a tap.
#pragma once

namespace game {

void registerHomeFx();

}  // namespace game
