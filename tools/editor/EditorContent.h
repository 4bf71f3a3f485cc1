// Registers the developer scenes ("MakeLevelClassic", "MakeLevelUnlimited", "RenameFile"), their
// cell templates and the dump section "editor". They are reached only by name (--scene), never
// from the player's screens.
#pragma once

namespace game::editor {

// Call once after the engine exists, beside the game's own content.
void registerEditorContent();

}  // namespace game::editor
