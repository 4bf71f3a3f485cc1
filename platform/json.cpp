// Conversions between the record field types and JSON values, strict about types and ranges.
#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine::json {
namespace {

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
    return Value::parse(text, nullptr, false);
}

}  // namespace engine::json
