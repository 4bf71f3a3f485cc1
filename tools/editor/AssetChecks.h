// `tilesafari --check-assets`: the two picture-folder checks of RenameFile, run on the resources
// folder the program reads.
#pragma once

#include <iosfwd>

namespace game::editor {

// Prints the checks' log lines to `out`; false when any of them is a "Not Ok" or an "Error" line.
bool checkAssets(std::ostream& out);

}  // namespace game::editor
