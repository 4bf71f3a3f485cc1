// "RenameFile": the asset tools' screen, three buttons for RenameFile's operations, the folders they
// work on, and the log they write.
#pragma once

namespace game::editor {

void registerRenameFileScene();

}  // namespace game::editor
