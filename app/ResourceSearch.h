// Where the program reads its resources when --resources does not say: beside an installed copy, so
// that the package runs wherever it is unpacked, else in the build tree it was built in.
#pragma once

#include <filesystem>

namespace app {

// The installed layout's folder, <program's folder>/../share/tilesafari/resources, when it is there;
// otherwise `buildTreeFolder`.
std::filesystem::path resourcesFolderFor(const std::filesystem::path& program,
                                         const std::filesystem::path& buildTreeFolder);

// The running program's file, links resolved; empty when the system does not say.
std::filesystem::path runningProgram();

}  // namespace app
