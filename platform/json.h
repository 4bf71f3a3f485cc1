// JSON for plain records. A record lists its fields once, in declaration order, after the fields:
//   static constexpr auto jsonFields = std::tuple{engine::json::field("levelClassic",
//   &DataSpec::levelClassic)};
// That list drives write() (compact, keys in that order) and read() (a missing or mistyped key keeps
// the field's current value, so defaults survive old or damaged files; so does a number out of range).
// read() takes only valid JSON; readMembers(), for the saves, reads a damaged object member by member.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

template <class Record, class Value>
struct Field {
    std::string_view name;
    Value Record::*member;
};

template <class Record, class Value>
constexpr Field<Record, Value> field(std::string_view name, Value Record::*member) {
    return {name, member};
}

struct ReadReport {
    bool isObject = false;  // false when the text is not JSON or not an object; nothing was changed
    // False when the text is not valid JSON as a whole but its members were read one by one.
    bool wellFormed = true;
    std::vector<std::string> missing;
    std::vector<std::string> mistyped;  // also the members whose own text is not JSON
    bool ok() const { return isObject && wellFormed && missing.empty() && mistyped.empty(); }
};

using Value = nlohmann::ordered_json;

Value encode(std::int32_t value);
Value encode(bool value);
Value encode(float value);
Value encode(const std::string& value);
Value encode(const std::vector<std::int32_t>& value);

// Each decode stores into target only when the value has exactly that type and fits; else false.
bool decode(const Value& value, std::int32_t& target);
bool decode(const Value& value, bool& target);
bool decode(const Value& value, float& target);
bool decode(const Value& value, std::string& target);
bool decode(const Value& value, std::vector<std::int32_t>& target);

// Parses without throwing; a discarded value when the text is not valid JSON or nests more than 100
// deep. A number too large for a double reads as null, so it spoils only its own field.
Value parse(std::string_view text);

// The top-level object of a text as far as it can be read. Valid JSON is parsed whole. Otherwise a
// text that opens an object is scanned member by member: each member runs from its key to the next
// comma or closing brace outside its strings, arrays and objects, and is parsed on its own (comments
// between and inside members are skipped). A member whose value is not JSON (NaN, Infinity, a bad
// UTF-8 byte, a comment where none may stand), or is cut off by the end of the text, reads as null,
// which no field accepts; a member whose key cannot be read is left out. `object` is a discarded
// value when the text opens no object, or no member of it reads whole.
struct Members {
    Value object;
    bool wellFormed = true;
};
Members parseMembers(std::string_view text);

// The record as an object, its keys in field order; write() is its compact text.
template <class Record>
Value encodeRecord(const Record& record) {
    Value object = Value::object();
    std::apply(
            [&](const auto&... fields) {
                ((object[std::string(fields.name)] = encode(record.*fields.member)), ...);
            },
            Record::jsonFields);
    return object;
}

template <class Record>
std::string write(const Record& record) {
    return encodeRecord(record).dump();
}

// What read() does with a text, for a value already parsed (a record nested in a larger file).
template <class Record>
ReadReport readRecord(const Value& object, Record& record) {
    ReadReport report;
    report.isObject = object.is_object();
    if (!report.isObject) {
        return report;
    }
    auto readField = [&](const auto& field) {
        const auto found = object.find(field.name);
        if (found == object.end()) {
            report.missing.emplace_back(field.name);
        } else if (!decode(*found, record.*field.member)) {
            report.mistyped.emplace_back(field.name);
        }
    };
    std::apply([&](const auto&... fields) { (readField(fields), ...); }, Record::jsonFields);
    return report;
}

template <class Record>
ReadReport read(std::string_view text, Record& record) {
    return readRecord(parse(text), record);
}

// What read() does, for a text that may be damaged: the members that read are kept.
template <class Record>
ReadReport readMembers(std::string_view text, Record& record) {
    const Members members = parseMembers(text);
    ReadReport report = readRecord(members.object, record);
    report.wellFormed = members.wellFormed;
    return report;
}

}  // namespace engine::json
