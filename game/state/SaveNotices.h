// What the player is told when the saves fail: every such text in one table, for translation, and
// the report of a failure, which logs it and shows its notice once.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage.h"

namespace game {

enum class SaveProblem {
    DiskFull,
    ReadOnlyDisk,
    FolderInTheWay,   // a folder, or anything but a file, stands where a save file should
    NotAllowed,       // the save file or its folder may not be changed
    CannotBeOpened,   // a save file exists but cannot be read: it is never written over
    NoFolder,         // no folder could be had for the saves
    BrowserNotLoaded, // the browser's copy could not be read: this tab saves nothing over it
    BrowserDamaged,   // one file of the browser's copy was damaged and starts afresh
    BrowserNotKept,   // the browser could not store a save; it is tried again
    Failed,           // any other reason
};

// The notice shown for a problem.
std::string_view noticeOf(SaveProblem problem);

// The problem a failed read or write's errno stands for.
SaveProblem problemOfWrite(int error);
SaveProblem problemOfRead(int error);

class SaveReports {
public:
    SaveReports() = delete;

    // Logs "FILE: not saved (WHY); ..." and shows the problem's notice, unless the saves of that
    // file have been failing since the notice was last shown: one notice, not one a save.
    static void saveFailed(const std::string& file, SaveProblem problem, const std::string& why);
    // The file exists but cannot be read: logged at each try, its notice shown as above.
    static void cannotBeRead(const std::string& file, SaveProblem problem, const std::string& why);
    // A save of the file worked: its next failure shows a notice again.
    static void saveWorked(const std::string& file);
    // No folder could be had for the saves (the program said so and why): the notice alone.
    static void playingWithoutSaves();
    // The browser page's reports, logged and shown.
    static void pageProblem(engine::storage::PageProblem problem, const std::string& file);

    // Tests only: nothing failing.
    static void resetForTests();
};

}  // namespace game
