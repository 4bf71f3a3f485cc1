// Reading a save file at start-up. Whatever cannot be read takes its default and the log says so.
// A file that cannot be read at all is kept beside itself first, as NAME.unreadable (NAME.unreadable.2
// and so on, never over an earlier copy), because the first save will replace it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/storage.h"

namespace game {

class SaveFile {
public:
    SaveFile() = delete;

    // The record's defaults, overwritten by what the file holds of the right types and ranges. An
    // empty file holds nothing to keep. A flat record is read by its fields; a file of records
    // nested in one another names its own reader.
    template <class Record>
    static Record read(const std::string& path,
                       engine::json::ReadReport (*readText)(std::string_view, Record&) = engine::json::read) {
        Record record;
        if (!engine::storage::fileExists(path))
            return record;
        const std::optional<std::string> text = engine::storage::readAllText(path);
        if (text && text->empty())
            return record;
        const engine::json::ReadReport report = text ? readText(*text, record) : engine::json::ReadReport{};
        reportUnread(path, text, report);
        return record;
    }

private:
    static void reportUnread(const std::string& path, const std::optional<std::string>& text,
                             const engine::json::ReadReport& report);
    // The name the text is kept under, or empty when it could not be kept.
    static std::string keepUnreadable(const std::string& path, const std::string& text);
};

}  // namespace game
