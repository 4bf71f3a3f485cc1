// Writing and reading "Records.json", part by part.
#include "game/state/RecordsFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <type_traits>
#include <utility>

#include "game/state/CalendarDay.h"

namespace game {

namespace {

using engine::json::ReadReport;
using engine::json::Value;

// Turns a Records into JSON text and back. boardParts and runParts pair each key with a pointer to
// its Records member, and both directions loop over these tables, so a mode listed here is written
// and read alike. Reading parses the text once, then fills the parts in place through readFields;
// star maps, days and the motion setting get checks of their own. Whatever is refused goes by its
// dotted name into the one ReadReport handed down through the helpers.
constexpr std::array<std::pair<const char*, BoardRecord Records::*>, 4> boardParts{{
        {"classic", &Records::classic},
        {"travel", &Records::travel},
        {"unlimited", &Records::unlimited},
        {"dailyGames", &Records::dailyGames},
}};
constexpr std::array<std::pair<const char*, RunRecord Records::*>, 2> runParts{{
        {"endless", &Records::endless},
        {"zumbla", &Records::zumbla},
}};
// The values readSettings accepts for reducedMotion; a word missing here is put back to the
// default on the next read.
constexpr std::array<std::string_view, 3> motionChoices{"system", "on", "off"};
constexpr std::int32_t mostStars = 3;

// ---- writing ----

Value encodeBoard(const BoardRecord& record) {
    // The stars are not among BoardRecord's jsonFields, so they are added by hand below, and
    // readStars reads them by hand too.
    Value object = engine::json::encodeRecord(record);
    Value stars = Value::object();
    // JSON keys are strings, so level 12 is stored under "12", the one spelling levelNumber takes
    // back.
    for (const auto& [level, earned] : record.stars)
        stars[std::to_string(level)] = earned;
    object["stars"] = std::move(stars);
    return object;
}

// ---- reading ----

void unread(ReadReport& report, std::string name) {
    report.mistyped.push_back(std::move(name));
}

// Counts and times are never negative: one that is takes its default.
template <class Record>
void keepCountsInRange(Record& record, const std::string& name, ReadReport& report) {
    const Record defaults;
    auto check = [&](const auto& field) {
        auto& value = record.*field.member;
        using Type = std::remove_cvref_t<decltype(value)>;
        // bool counts as arithmetic in C++, so it is excluded by name; strings are skipped because
        // they cannot be compared with 0. A "won" of -2 in "classic" becomes 0 and is reported as
        // "classic.won".
        if constexpr (std::is_arithmetic_v<Type> && !std::is_same_v<Type, bool>) {
            if (value < 0) {
                value = defaults.*field.member;
                unread(report, name + "." + std::string(field.name));
            }
        }
    };
    // Runs check on each entry of jsonFields, so a number added to that tuple is range-checked
    // with no change here.
    std::apply([&](const auto&... fields) { (check(fields), ...); }, Record::jsonFields);
}

// The fields of a flat record that stands at `name` in the file.
template <class Record>
void readFields(const Value& object, const std::string& name, Record& record, ReadReport& report) {
    // readRecord names bare fields, so the part's name is put in front. Only the mistyped list is
    // used: a field that is simply absent is not reported.
    for (const std::string& field : engine::json::readRecord(object, record).mistyped)
        unread(report, name + "." + field);
    // Must follow readRecord, since it checks the values just read.
    keepCountsInRange(record, name, report);
}

// The member `key` of `parent` when it is an object; one of another type is named as unread.
const Value* objectMember(const Value& parent, const char* key, const std::string& name, ReadReport& report) {
    const auto found = parent.find(key);
    // An absent member is normal and gives nullptr silently; only a member of the wrong type is
    // reported.
    if (found == parent.end())
        return nullptr;
    if (!found->is_object()) {
        unread(report, name);
        return nullptr;
    }
    // The pointer aims into parent, so it is good only while parent lives unchanged.
    return &*found;
}

// "12", and never "012", "+12" or "0".
std::optional<std::int32_t> levelNumber(const std::string& key) {
    std::int32_t level = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, level);
    // from_chars stops early on "12x" and fails on a number too large for 32 bits. It does read
    // "012" as 12, so the value is turned back into text and compared; otherwise "012" and "12"
    // would both claim level 12.
    if (error != std::errc{} || stop != end || level < 1 || std::to_string(level) != key)
        return std::nullopt;
    return level;
}

void readStars(const Value& board, const std::string& name, std::map<std::int32_t, std::int32_t>& stars,
               ReadReport& report) {
    const Value* object = objectMember(board, "stars", name + ".stars", report);
    if (!object)
        return;
    for (const auto& [key, value] : object->items()) {
        const std::optional<std::int32_t> level = levelNumber(key);
        std::int32_t earned = 0;
        // The order matters: earned is tested only after decode has filled it. An entry "5":4
        // fails the upper bound, is reported as "classic.stars.5" and adds nothing to the map,
        // while its neighbours are still read.
        if (level && engine::json::decode(value, earned) && earned >= 1 && earned <= mostStars)
            stars[*level] = earned;
        else
            unread(report, name + ".stars." + key);
    }
}

void readDaily(const Value& file, std::map<std::string, DailyRecord>& daily, ReadReport& report) {
    const Value* object = objectMember(file, "daily", "daily", report);
    if (!object)
        return;
    for (const auto& [date, value] : object->items()) {
        const std::string name = "daily." + date;
        // Checked before daily[date] is touched, because operator[] would create an entry for a
        // key that is no date. An object with a damaged field still makes its day, with only that
        // field refused.
        if (!calendarDayNumber(date) || !value.is_object()) {
            unread(report, name);
            continue;
        }
        readFields(value, name, daily[date], report);
    }
}

void readSettings(const Value& file, PlayerSettings& settings, ReadReport& report) {
    const Value* object = objectMember(file, "settings", "settings", report);
    if (!object)
        return;
    readFields(*object, "settings", settings, report);
    // readFields accepts any string here, so the choice is checked afterwards. An unknown word
    // such as "fast" becomes "system" and is reported.
    if (std::find(motionChoices.begin(), motionChoices.end(), settings.reducedMotion) ==
        motionChoices.end()) {
        settings.reducedMotion = PlayerSettings{}.reducedMotion;
        unread(report, "settings.reducedMotion");
    }
}

}  // namespace

Value encodeRecords(const Records& records) {
    Value file = Value::object();
    for (const auto& [key, part] : boardParts)
        file[key] = encodeBoard(records.*part);
    for (const auto& [key, part] : runParts)
        file[key] = engine::json::encodeRecord(records.*part);
    Value daily = Value::object();
    for (const auto& [date, day] : records.daily)
        daily[date] = engine::json::encodeRecord(day);
    file["daily"] = std::move(daily);
    file["settings"] = engine::json::encodeRecord(records.settings);
    return file;
}

std::string writeRecords(const Records& records) {
    return encodeRecords(records).dump();
}

// Fills records in place and clears nothing first: levels and days the text does not name keep
// what the caller's object already held. SaveFile::save relies on this form by passing a copy of
// its base.
ReadReport readRecords(std::string_view text, Records& records) {
    const engine::json::Members members = engine::json::parseMembers(text);
    const Value& file = members.object;
    ReadReport report;
    report.isObject = file.is_object();
    report.wellFormed = members.wellFormed;
    // With no object there is nothing to take parts from, so records stays untouched. Text that is
    // merely not well formed goes on, and its readable parts are used.
    if (!report.isObject)
        return report;
    for (const auto& [key, part] : boardParts)
        if (const Value* object = objectMember(file, key, key, report)) {
            readFields(*object, key, records.*part, report);
            readStars(*object, key, (records.*part).stars, report);
        }
    for (const auto& [key, part] : runParts)
        if (const Value* object = objectMember(file, key, key, report))
            readFields(*object, key, records.*part, report);
    readDaily(file, records.daily, report);
    readSettings(file, records.settings, report);
    return report;
}

}  // namespace game
