// Developer file operations over std::filesystem and POSIX calls.
#include "platform/devfs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/storage.h"

namespace engine::devfs {
namespace {

// A hard link fails when the target exists, so the check and the move are one step; the source
// name is dropped only once the file is safely under its new name.
bool linkThenUnlink(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

}  // namespace

bool writeText(const std::string& absolutePath, std::string_view text) {
    return static_cast<bool>(storage::writeAllText(absolutePath, text));
}

std::vector<std::string> listFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool moveFile(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Some file systems cannot rename without replacing; everything else is a real failure.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    return linkThenUnlink(from, to);
}

}  // namespace engine::devfs
