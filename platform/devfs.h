// The developer machine's file system, for the level editors and asset checks only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::devfs {

// Replaces the file atomically, like a save; false on failure.
bool writeText(const std::string& absolutePath, std::string_view text);

// Names of the regular files in the folder, sorted; empty when the folder cannot be read.
std::vector<std::string> listFolder(const std::string& folder);

// Moves a file, and never over an existing one: false when the target exists or the move fails.
bool moveFile(const std::string& from, const std::string& to);

}  // namespace engine::devfs
