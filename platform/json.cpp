// Conversions between the record field types and JSON values, strict about types and ranges.
#include "platform/json.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace engine::json {
namespace {

// The saves and levels nest two deep; the parser's copies of a value recurse once per level, so a
// hostile file nested many thousands deep would overflow the stack.
constexpr int maxNesting = 100;

bool isNumberCharacter(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' ||
           c == 'E';
}

// The parser refuses a number too large for a double, and with it the whole text.
bool overflowsDouble(std::string_view token) {
    const std::string terminated(token);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    return end == terminated.c_str() + terminated.size() && std::isinf(value);
}

// Just past the string that opens at `quote`, or the end of an unterminated one.
std::size_t pastString(std::string_view text, std::size_t quote) {
    for (std::size_t i = quote + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// The text as the parser is to see it: nothing when it nests deeper than maxNesting, and every
// number too large for a double turned into null, which no field accepts, so only its field falls
// back to its default.
std::optional<std::string> tamed(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        std::size_t end = i + 1;
        bool isNumber = false;
        if (c == '"') {
            end = pastString(text, i);
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            while (end < text.size() && isNumberCharacter(text[end]))
                ++end;
            isNumber = true;
        } else if ((c == '[' || c == '{') && ++depth > maxNesting) {
            return std::nullopt;
        } else if (c == ']' || c == '}') {
            --depth;
        }
        const std::string_view token = text.substr(i, end - i);
        result += isNumber && overflowsDouble(token) ? std::string_view("null") : token;
        i = end;
    }
    return result;
}

// Past the blanks and comments (// to the end of the line, /* to */) that start at `at`.
std::size_t pastBlanks(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (rest[0] == ' ' || rest[0] == '\t' || rest[0] == '\n' || rest[0] == '\r') {
            ++at;
        } else if (rest.starts_with("//")) {
            const std::size_t lineEnd = text.find('\n', at);
            at = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        } else if (rest.starts_with("/*")) {
            const std::size_t commentEnd = text.find("*/", at + 2);
            at = commentEnd == std::string_view::npos ? text.size() : commentEnd + 2;
        } else {
            break;
        }
    }
    return at;
}

// Where the member that starts at `at` ends: the first comma or closing brace outside its strings,
// comments, arrays and objects, or the end of the text. Counting, not recursing, so any nesting is
// passed over.
std::size_t memberEnd(std::string_view text, std::size_t at) {
    std::size_t depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = pastString(text, at);
            continue;
        }
        if (c == '/') {
            const std::size_t past = pastBlanks(text, at);
            at = past > at ? past : at + 1;
            continue;
        }
        if ((c == ',' || c == '}') && depth == 0)
            return at;
        if (c == '[' || c == '{')
            ++depth;
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
        ++at;
    }
    return at;
}

// A value's text parsed as parse() does, comments allowed.
Value parseValue(std::string_view text) {
    const std::optional<std::string> parsable = tamed(text);
    if (!parsable)
        return Value(Value::value_t::discarded);
    return Value::parse(*parsable, nullptr, false, true);
}

// One member's text, from its key to just before its comma or brace, added to `object`; a member
// cut off by the end of the text is damaged whatever it holds, since its value may be cut short.
// True when the member read whole.
bool addMember(std::string_view member, bool cutOff, Value& object) {
    if (member.empty() || member[0] != '"')
        return false;
    const std::size_t keyEnd = pastString(member, 0);
    const Value key = Value::parse(member.substr(0, keyEnd), nullptr, false);
    if (!key.is_string())
        return false;
    const std::size_t colon = pastBlanks(member, keyEnd);
    Value value = colon < member.size() && member[colon] == ':' && !cutOff ? parseValue(member.substr(colon + 1))
                                                                           : Value(Value::value_t::discarded);
    const bool read = !value.is_discarded();
    object[key.get<std::string>()] = read ? std::move(value) : Value(nullptr);
    return read;
}

bool isInt32(const Value& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

// The float's shortest text that reads back as the same float, widened to a double.
double shortestWidened(float value) {
#ifdef __EMSCRIPTEN__
    // Emscripten's libc++ has no floating-point to_chars: the fewest %g digits that read back the same.
    char text[32];
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value)
            break;
    }
    return std::strtod(text, nullptr);
#else
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
#endif
}

}  // namespace

Value encode(std::int32_t value) {
    return value;
}

Value encode(bool value) {
    return value;
}

// Written through the float's shortest text, so 0.1f appears as 0.1 and reads back as the same float.
Value encode(float value) {
    return shortestWidened(value);
}

Value encode(const std::string& value) {
    return value;
}

Value encode(const std::vector<std::int32_t>& value) {
    return value;
}

bool decode(const Value& value, std::int32_t& target) {
    if (!isInt32(value)) {
        return false;
    }
    target = value.get<std::int32_t>();
    return true;
}

bool decode(const Value& value, bool& target) {
    if (!value.is_boolean()) {
        return false;
    }
    target = value.get<bool>();
    return true;
}

bool decode(const Value& value, float& target) {
    if (!value.is_number()) {
        return false;
    }
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return false;
    }
    target = static_cast<float>(number);
    return true;
}

bool decode(const Value& value, std::string& target) {
    if (!value.is_string()) {
        return false;
    }
    target = value.get<std::string>();
    return true;
}

bool decode(const Value& value, std::vector<std::int32_t>& target) {
    if (!value.is_array()) {
        return false;
    }
    std::vector<std::int32_t> items;
    items.reserve(value.size());
    for (const auto& item : value) {
        if (!isInt32(item)) {
            return false;
        }
        items.push_back(item.get<std::int32_t>());
    }
    target = std::move(items);
    return true;
}

Value parse(std::string_view text) {
    const std::optional<std::string> parsable = tamed(text);
    if (!parsable)
        return Value(Value::value_t::discarded);
    return Value::parse(*parsable, nullptr, false);
}

Members parseMembers(std::string_view text) {
    Members members{parse(text)};
    if (!members.object.is_discarded())
        return members;
    members.wellFormed = false;
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::size_t at = pastBlanks(text, text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
    if (at == text.size() || text[at] != '{')
        return members;
    Value object = Value::object();
    bool anyRead = false;
    for (at = pastBlanks(text, at + 1); at < text.size() && text[at] != '}';) {
        const std::size_t end = memberEnd(text, at);
        std::string_view member = text.substr(at, end - at);
        while (!member.empty() && std::isspace(static_cast<unsigned char>(member.back())))
            member.remove_suffix(1);
        anyRead = addMember(member, end == text.size(), object) || anyRead;
        if (end == text.size() || text[end] == '}')
            break;
        at = pastBlanks(text, end + 1);
    }
    if (anyRead)
        members.object = std::move(object);
    return members;
}

}  // namespace engine::json
