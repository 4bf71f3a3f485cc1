// Registers the win celebrations under "PrefabWin/…", from which the win presentation draws one.
#pragma once

namespace game::win {

void registerPrefabWin();

}  // namespace game::win
