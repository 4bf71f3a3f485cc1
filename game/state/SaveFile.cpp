// What the loader says, and keeps, when a save file cannot be read whole.
#include "game/state/SaveFile.h"

#include <cstdio>
#include <filesystem>

namespace game {

// Sorts a failed read into three cases: no text, text that is not a JSON object, and an object
// with mistyped fields. Only the second keeps a copy; a report with nothing mistyped prints
// nothing. The missing text must be ruled out first, because read() then passes a default
// ReadReport that says nothing about the file.
void SaveFile::reportUnread(const std::string& path, const std::optional<std::string>& text,
                            const engine::json::ReadReport& report) {
    if (!text) {
        std::fprintf(stderr, "%s: cannot be read, so all it holds starts from the defaults\n", path.c_str());
        return;
    }
    if (!report.isObject) {
        const std::string kept = keepUnreadable(path, *text);
        std::fprintf(stderr, "%s: unreadable, so all it holds starts from the defaults; %s\n", path.c_str(),
                     kept.empty() ? "no copy could be kept" : ("the file is kept as " + kept).c_str());
        return;
    }
    if (report.mistyped.empty())
        return;
    std::string fields;
    for (const std::string& field : report.mistyped)
        fields += (fields.empty() ? "" : ", ") + field;
    std::fprintf(stderr, "%s: %s unreadable, so %s from the default\n", path.c_str(), fields.c_str(),
                 report.mistyped.size() == 1 ? "it starts" : "they start");
}

std::string SaveFile::keepUnreadable(const std::string& path, const std::string& text) {
    for (int copy = 1;; ++copy) {
        const std::string name = path + ".unreadable" + (copy == 1 ? "" : "." + std::to_string(copy));
        std::error_code error;
        // A failed check also returns false, so the error is tested too before the name counts as
        // free.
        if (!std::filesystem::exists(name, error) && !error)
            return engine::storage::writeAllText(name, text) ? name : std::string{};
        // The same damaged text found on a later start reuses its earlier copy instead of adding
        // another.
        if (engine::storage::readAllText(name) == text)
            return name;
        // Without this, a check that fails for every name would keep the loop running.
        if (error)
            return {};
    }
}

}  // namespace game
