// The private data folder and whole-file text reads and writes; every write replaces its file atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

// Where the saves live; empty until the app sets it.
const std::string& dataFolder();

// Creates the folder when missing and removes the temporaries that interrupted saves left in it: those
// whose writer is gone, is this process, or is another process now under the writer's PID.
// Empty when saves can be written there; otherwise why not, in a few words.
std::string setDataFolder(std::string folder);

// True for an existing regular file (a folder is not a file).
bool fileExists(const std::string& path);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readAllText(const std::string& path);

// Writes a temporary file in the same folder (NAME.tmpPID-START-N: the writer's PID and start time),
// flushes it to disk, renames it over the target and flushes the folder, so a failed or interrupted
// write leaves the old file as it was (and at worst a temporary, which the next setDataFolder
// removes). False on any failure.
bool writeAllText(const std::string& path, std::string_view text);

}  // namespace engine::storage
