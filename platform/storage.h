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

// No folder could be had for the saves: the game plays without saving. setDataFolder ends it.
void refuseSaves();
bool savesRefused();

// True for an existing regular file (a folder is not a file).
bool fileExists(const std::string& path);
// True when anything stands at the path: a file, a folder, a link.
bool somethingAt(const std::string& path);

// A whole file's text, or the errno of the call that could not read it: ENOENT when nothing is
// there, EISDIR for a folder, EACCES when it may not be opened.
struct FileText {
    std::optional<std::string> text;
    int error = 0;
};
FileText readFileText(const std::string& path);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readAllText(const std::string& path);

// A write's outcome: true when written, else the errno of the call that failed (ENOSPC for a full
// disk, EISDIR when a folder stands at the path, EACCES when the file or folder may not be changed).
struct Written {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// Writes a temporary file in the same folder (NAME.tmpPID-START-N: the writer's PID and start time),
// flushes it to disk, renames it over the target and flushes the folder, so a failed or interrupted
// write leaves the old file as it was (and at worst a temporary, which the next setDataFolder
// removes). An existing file that this process may not write to is left as it is (EACCES), though
// the folder would let a rename replace it.
Written writeAllText(const std::string& path, std::string_view text);

// Holds an advisory lock (flock) on the data folder itself while it lives, so that two processes
// saving in one folder take turns at their read-merge-writes; no lock file is left in the folder.
// Where the lock cannot be had, it holds nothing and the save goes on.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// What the browser page reports of its copy of the data folder, after the writes themselves
// returned: the copy could not be read at all (nothing will be stored over it), one file's entry was
// damaged (that file starts from its defaults), or a copy could not be stored (it is tried again).
// The page script names them by number, in this order.
enum class PageProblem { NotLoaded, EntryDamaged, NotKept };
using PageProblemHandler = void (*)(PageProblem problem, const std::string& file);
// Reports that came before a handler was set are handed to it at once.
void setPageProblemHandler(PageProblemHandler handler);
void reportPageProblem(PageProblem problem, const std::string& file);

}  // namespace engine::storage
