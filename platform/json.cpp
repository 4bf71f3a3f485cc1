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

}  // namespace engine::json
