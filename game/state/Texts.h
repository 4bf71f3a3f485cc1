// Every text the player sees, in the language in effect (languageInEffect): one call where it is
// shown, with the English message as it is written in the game, looked up in that language's catalog
// (resources/Locale/CODE.po) and its "{0}", "{1}" filled in with the values, in any order the
// translation puts them:
//
//   label.text = tr("Paused");
//   textFailed->text = tr("Level {0} failed", level);
//   note = trCount("No way to win from here: undo {0} move", "No way to win from here: undo {0} moves",
//                  undos, undos);
//   caption = trIn("music", "on");  // one English text that needs two translations: its context
//
// A text written in a table and shown later is marked where it is written, so the catalogs' template
// takes it up, and translated where it is shown: englishMessage("Game over") … tr(look.title).
// A message a catalog lacks shows in English (and the suite's catalog check fails on it).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources.h"

namespace game {

// A message with a context, for a table; translated by tr(message).
struct Message {
    std::string_view context;
    std::string_view english;
};

constexpr const char* englishMessage(const char* english) {
    return english;
}
constexpr Message englishMessageIn(std::string_view context, std::string_view english) {
    return {context, english};
}

namespace texts {

// The translation of the language in effect, its placeholders not yet filled in; the English
// (`plural` for a count other than one) where the catalog has none.
std::string translation(std::string_view context, std::string_view english, std::string_view plural = {},
                        std::int64_t count = 1);
// "{0}", "{1}", … replaced by the values of those numbers; a placeholder without a value stays.
std::string filledIn(std::string_view text, const std::vector<std::string>& values);

inline std::string valueText(std::string_view value) {
    return std::string(value);
}
inline std::string valueText(std::integral auto value) {
    return std::to_string(value);
}

}  // namespace texts

template <class... Values>
std::string tr(std::string_view english, const Values&... values) {
    return texts::filledIn(texts::translation({}, english), {texts::valueText(values)...});
}

template <class... Values>
std::string tr(Message message, const Values&... values) {
    return texts::filledIn(texts::translation(message.context, message.english), {texts::valueText(values)...});
}

template <class... Values>
std::string trIn(std::string_view context, std::string_view english, const Values&... values) {
    return tr(Message{context, english}, values...);
}

// The form the count takes in the language in effect ("1 move", "4 moves").
template <class... Values>
std::string trCount(std::string_view singular, std::string_view plural, std::int64_t count,
                    const Values&... values) {
    return texts::filledIn(texts::translation({}, singular, plural, count), {texts::valueText(values)...});
}

// The font with the letters of the language in effect: the Japanese one for Japanese, else the main one.
engine::Font languageFont();
// A notice's font: the Japanese one for Japanese, else none (the notice's own, which has the Latin letters).
engine::Font noticeFont();

}  // namespace game
