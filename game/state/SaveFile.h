// Reading a save file at start-up, and saving it as a read-merge-write. Whatever cannot be read takes
// its default and the log says so. A file whose text is not valid JSON is kept beside itself first,
// as NAME.unreadable (NAME.unreadable.2 and so on, never over an earlier copy), because the next save
// will replace it; a file that cannot be read at all (no permission, a folder) is never written over.
#pragma once

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/SaveNotices.h"
#include "platform/json.h"
#include "platform/storage.h"

namespace game {

// How one save file is read, written and merged (SaveMerge.h).
template <class Record>
struct SaveFormat {
    engine::json::ReadReport (*read)(std::string_view text, Record& record);
    std::string (*write)(const Record& record);
    Record (*merge)(const Record& base, const Record& mine, const Record& stored);
};

// A flat record's format: its fields, member by member.
template <class Record>
std::string writeFlat(const Record& record) {
    return engine::json::write(record);
}

class SaveFile {
public:
    SaveFile() = delete;

    // The record's defaults, overwritten by what the file holds of the right types and ranges. An
    // empty file holds nothing to keep.
    template <class Record>
    static Record read(const std::string& path, const SaveFormat<Record>& format) {
        Record record;
        if (!engine::storage::somethingAt(path))
            return record;
        const engine::storage::FileText found = engine::storage::readFileText(path);
        if (!found.text) {
            reportCannotBeRead(path, found.error);
            return record;
        }
        if (!found.text->empty())
            reportUnread(path, *found.text, format.read(*found.text, record));
        return record;
    }

    // Reads the file again under the data folder's lock, merges it with memory (`base`: the file as
    // this process last read or wrote it), writes the merge and makes it memory and base. A file that
    // is missing is made only when `makeWhenMissing`. A failure is logged and shown once, and what is
    // in memory stays for the next save to try again.
    template <class Record>
    static void save(const std::string& path, Record& memory, Record& base, const SaveFormat<Record>& format,
                     bool makeWhenMissing) {
        if (path.empty())
            return;
        const engine::storage::FolderLock lock(engine::storage::dataFolder());
        const engine::storage::FileText found = engine::storage::readFileText(path);
        if (found.error == ENOENT && !makeWhenMissing)
            return;
        Record stored = base;
        if (found.error != ENOENT && !found.text) {
            reportCannotBeRead(path, found.error);
            return;
        }
        if (found.text && !found.text->empty() && !reportUnread(path, *found.text, format.read(*found.text, stored)))
            return;
        memory = format.merge(base, memory, stored);
        base = stored;
        if (const engine::storage::Written written = engine::storage::writeAllText(path, format.write(memory));
            !written) {
            SaveReports::saveFailed(path, problemOfWrite(written.error), std::strerror(written.error));
            return;
        }
        base = memory;
        SaveReports::saveWorked(path);
    }

private:
    static void reportCannotBeRead(const std::string& path, int error);
    // Logs what could not be read; false when the text was not valid JSON and no copy of it could be
    // kept, so it must not be written over.
    static bool reportUnread(const std::string& path, const std::string& text, const engine::json::ReadReport& report);
    // The name the text is kept under, or empty when it could not be kept.
    static std::string keepUnreadable(const std::string& path, const std::string& text);
};

}  // namespace game
