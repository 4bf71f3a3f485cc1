// "MakeLevelUnlimited": the Unlimited level editor's screen, the piece's two layers one above the
// other, both always on view, with the counts and the save button.
#pragma once

namespace game::editor {

void registerMakeLevelUnlimitedScene();

}  // namespace game::editor
