// What the loader says, and keeps, when a save file cannot be read whole.
#include "game/state/SaveFile.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace game {

namespace {

// Handles what SaveFile::read and save could not read. reportCannotBeRead passes a system error on
// to SaveReports, while reportUnread logs refused members and first has keepUnreadable set
// malformed text aside. Its result steers save: on false, save returns before it merges or writes.
void logMembers(const std::string& path, const std::vector<std::string>& members, const char* what) {
    if (members.empty())
        return;
    std::string names;
    for (const std::string& member : members)
        names += (names.empty() ? "" : ", ") + member;
    std::fprintf(stderr, "%s: %s %s, so %s from the default\n", path.c_str(), names.c_str(), what,
                 members.size() == 1 ? "it starts" : "they start");
}

}  // namespace

void SaveFile::reportCannotBeRead(const std::string& path, int error) {
    SaveReports::cannotBeRead(path, problemOfRead(error), std::strerror(error));
}

bool SaveFile::reportUnread(const std::string& path, const std::string& text, const engine::json::ReadReport& report) {
    if (!report.isObject || !report.wellFormed) {
        const std::string kept = keepUnreadable(path, text);
        std::fprintf(stderr, "%s: unreadable%s, so %s starts from the defaults; %s\n", path.c_str(),
                     report.isObject ? " in part" : "", report.isObject ? "what cannot be read" : "all it holds",
                     kept.empty() ? "no copy could be kept, so nothing is saved over it"
                                  : ("the file is kept as " + kept).c_str());
        // An empty name means the damaged text exists nowhere else, so the caller must not write
        // over it.
        if (kept.empty())
            return false;
    }
    logMembers(path, report.mistyped, "unreadable");
    logMembers(path, report.missing, "missing");
    return true;
}

std::string SaveFile::keepUnreadable(const std::string& path, const std::string& text) {
    for (int copy = 1;; ++copy) {
        const std::string name = path + ".unreadable" + (copy == 1 ? "" : "." + std::to_string(copy));
        std::error_code error;
        if (!std::filesystem::exists(name, error) && !error)
            return engine::storage::writeAllText(name, text) ? name : std::string{};
        // A copy with the same text is reused, so starting repeatedly with one damaged file does
        // not pile up copies.
        if (engine::storage::readAllText(name) == text)
            return name;
        // When the existence check itself fails, trying further names could go on forever, so it
        // gives up.
        if (error)
            return {};
    }
}

}  // namespace game
