// "MakeLevelClassic": the Classic level editor's screen, the level number on top, the six layers'
// drawing area in the middle, the counts, the layer buttons and the save button below.
#pragma once

namespace game::editor {

void registerMakeLevelClassicScene();

}  // namespace game::editor
