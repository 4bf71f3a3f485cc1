// The saves' notices and the log lines beside them.
#include "game/state/SaveNotices.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <set>
#include <utility>

#include "game/state/Texts.h"
#include "platform/toast.h"

namespace game {

namespace {

// Tells the player and the log when saves go wrong. System error numbers become a SaveProblem
// through problemOfWrite or problemOfRead, noticeOf finds its text, and showNotice puts it up as a
// toast. Failures of single files share the failingFiles set: the first failure shows a notice,
// later ones are only logged, and saveWorked re-arms the notice. The missing-folder and browser
// notices do not use that set, so they show on each call.
constexpr float noticeSeconds = 4;

// Every text the player may be shown about the saves.
constexpr std::array<std::pair<SaveProblem, std::string_view>, 10> notices{{
        {SaveProblem::DiskFull, englishMessage("Progress could not be saved: the disk is full")},
        {SaveProblem::ReadOnlyDisk, englishMessage("Progress could not be saved: the disk is read-only")},
        {SaveProblem::FolderInTheWay, englishMessage("Progress could not be saved: a folder is in the way")},
        {SaveProblem::NotAllowed, englishMessage("Progress could not be saved: no permission")},
        {SaveProblem::CannotBeOpened, englishMessage("Saved progress could not be opened, so nothing is saved")},
        {SaveProblem::NoFolder, englishMessage("Progress is not saved: there is no save folder")},
        {SaveProblem::BrowserNotLoaded, englishMessage("Saved progress could not be loaded, so nothing is saved")},
        {SaveProblem::BrowserDamaged, englishMessage("Part of the saved progress was damaged")},
        {SaveProblem::BrowserNotKept, englishMessage("Progress could not be saved in the browser")},
        {SaveProblem::Failed, englishMessage("Progress could not be saved")},
}};

// The files whose failure the player has already been told about. It is a static local, so it is
// made on first use and then shared by the reports below.
std::set<std::string>& failingFiles() {
    static std::set<std::string> files;
    return files;
}

void showNotice(SaveProblem problem) {
    engine::toast::show(tr(noticeOf(problem)), noticeSeconds, noticeFont());
}

}  // namespace

std::string_view noticeOf(SaveProblem problem) {
    for (const auto& [listed, text] : notices)
        if (listed == problem)
            return text;
    // Falls back to the general text for a problem with no row. The Failed row must stay in the
    // table, or this call would repeat without end.
    return noticeOf(SaveProblem::Failed);
}

SaveProblem problemOfWrite(int error) {
    // Groups error numbers by what the player could do about them: a full disk and a used-up quota
    // share one text. Anything unlisted becomes Failed, while the log still carries the system's
    // own wording.
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return SaveProblem::DiskFull;
        case EROFS:
            return SaveProblem::ReadOnlyDisk;
        case EISDIR:
        case ENOTDIR:
        case ENOTEMPTY:
        case EEXIST:
            return SaveProblem::FolderInTheWay;
        case EACCES:
        case EPERM:
            return SaveProblem::NotAllowed;
        default:
            return SaveProblem::Failed;
    }
}

SaveProblem problemOfRead(int error) {
    // Only a folder in place of the file gets its own text; other read errors, such as missing
    // permission, share one.
    return error == EISDIR ? SaveProblem::FolderInTheWay : SaveProblem::CannotBeOpened;
}

void SaveReports::saveFailed(const std::string& file, SaveProblem problem, const std::string& why) {
    std::fprintf(stderr, "%s: not saved (%s); the progress stays in memory and the next save tries again\n",
                 file.c_str(), why.c_str());
    // insert gives true in second only when the file was not yet in the set, so repeated failed
    // saves log each time but show one notice.
    if (failingFiles().insert(file).second)
        showNotice(problem);
}

void SaveReports::cannotBeRead(const std::string& file, SaveProblem problem, const std::string& why) {
    std::fprintf(stderr, "%s: cannot be read (%s), so it is left as it is and nothing is saved to it\n", file.c_str(),
                 why.c_str());
    // Uses the same set as saveFailed, so a file that fails at start-up and again at each save is
    // announced once.
    if (failingFiles().insert(file).second)
        showNotice(problem);
}

void SaveReports::saveWorked(const std::string& file) {
    // After a save that worked, a new failure of this file is news again and shows its notice.
    // Erasing a file that is not in the set does nothing.
    failingFiles().erase(file);
}

void SaveReports::playingWithoutSaves() {
    showNotice(SaveProblem::NoFolder);
}

void SaveReports::pageProblem(engine::storage::PageProblem problem, const std::string& file) {
    using engine::storage::PageProblem;
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when PageProblem grows.
    switch (problem) {
        case PageProblem::NotLoaded:
            std::fprintf(stderr, "%s: the browser's copy of the saves could not be read, so nothing is saved over it\n",
                         file.c_str());
            showNotice(SaveProblem::BrowserNotLoaded);
            return;
        case PageProblem::EntryDamaged:
            std::fprintf(stderr, "%s: damaged in the browser's copy, so it starts from the defaults\n", file.c_str());
            showNotice(SaveProblem::BrowserDamaged);
            return;
        case PageProblem::NotKept:
            std::fprintf(stderr, "%s: the browser did not store the save; it is tried again\n", file.c_str());
            showNotice(SaveProblem::BrowserNotKept);
            return;
    }
}

void SaveReports::resetForTests() {
    // The set lives as long as the process, so without this a failure in one test would silence
    // the notice in the next.
    failingFiles().clear();
}

}  // namespace game
