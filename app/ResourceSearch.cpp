// The resources folder of an installed copy, found from the program's own place.
#include "app/ResourceSearch.h"

#include <system_error>

namespace app {

std::filesystem::path resourcesFolderFor(const std::filesystem::path& program,
                                         const std::filesystem::path& buildTreeFolder) {
    const std::filesystem::path installed =
            program.parent_path().parent_path() / "share" / "tilesafari" / "resources";
    std::error_code error;
    if (!program.empty() && std::filesystem::is_directory(installed, error))
        return installed;
    return buildTreeFolder;
}

std::filesystem::path runningProgram() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path{} : program;
}

}  // namespace app
