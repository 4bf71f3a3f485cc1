// A saved JSON file looked at member by member: a test names the members it is about, and a member
// the file gains later neither breaks the test nor has to be added to it. Only the tests about a
// file's exact bytes (a first run's defaults, the compact writing, the key order) compare its text.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace test {

// The members of a saved file: its JSON object, or null when the text is not one.
inline nlohmann::json membersOf(const std::string& savedText) {
    nlohmann::json members = nlohmann::json::parse(savedText, nullptr, false);
    return members.is_object() ? members : nlohmann::json();
}

// Whether the saved text holds each member of `expected` (an object: {{"levelClassic", 8}}) with
// that value, whatever else it holds. A failure names every member that differs and shows the text.
inline testing::AssertionResult holdsMembers(const std::string& savedText, const nlohmann::json& expected) {
    if (!expected.is_object())
        return testing::AssertionFailure() << "the expected members are not an object: " << expected;
    const nlohmann::json saved = membersOf(savedText);
    std::string differences;
    for (const auto& [name, value] : expected.items()) {
        const std::string found = saved.contains(name) ? saved[name].dump() : "missing";
        if (!saved.contains(name) || saved[name] != value)
            differences += " " + name + " is " + found + ", wanted " + value.dump() + ";";
    }
    if (differences.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "in " << savedText << ":" << differences;
}

}  // namespace test
