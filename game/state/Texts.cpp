// The catalogs, read once each from the resources, and the lookups.
#include "game/state/Texts.h"

#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "game/state/GameLanguages.h"
#include "game/state/SettingsInEffect.h"
#include "platform/PoCatalog.h"

namespace game {

namespace {

// Turns an English message into the text to show. translation() asks for the language in effect at
// each call, looks the message up in that language's catalog and picks the form for the count;
// filledIn() then puts the values in. The English message is itself the key, so a failed lookup
// still leaves a text to show. The catalogs and the set of reported gaps are function statics that
// live as long as the program, so neither a file nor a gap is handled afresh at each lookup. The
// fonts follow the same language as the texts.
constexpr std::string_view english = "en";

// By resources folder and language: a test may read another folder.
const engine::PoCatalog& catalogOf(const std::string& language) {
    static std::map<std::pair<std::string, std::string>, engine::PoCatalog> read;
    const std::pair key{engine::resourcesFolder(), language};
    if (const auto found = read.find(key); found != read.end())
        return found->second;
    const std::string path = "Locale/" + language;
    const std::optional<std::string> text = engine::loadText(path);
    // A missing file is read as empty text and its catalog kept like the others, so it is reported
    // once and not at each lookup.
    engine::PoCatalog catalog = engine::PoCatalog::read(text.value_or(""));
    if (!text)
        std::fprintf(stderr, "%s.po: missing, so the game shows its English texts\n", path.c_str());
    for (const std::string& problem : catalog.problems())
        std::fprintf(stderr, "%s.po:%s\n", path.c_str(), problem.c_str());
    // Entries of a std::map stay where they are when others are added, so references handed out
    // earlier remain valid.
    return read.emplace(key, std::move(catalog)).first->second;
}

void reportMissing(const std::string& language, std::string_view context, std::string_view message) {
    static std::set<std::string> reported;
    // The context is part of the entry, so one English text missing in two contexts is reported
    // for both.
    std::string entry = language + "|" + std::string(context) + "|" + std::string(message);
    if (reported.insert(entry).second)
        std::fprintf(stderr, "Locale/%s.po: no translation of \"%.*s\"%s%.*s, shown in English\n", language.c_str(),
                     static_cast<int>(message.size()), message.data(), context.empty() ? "" : " in context ",
                     static_cast<int>(context.size()), context.data());
}

}  // namespace

namespace texts {

std::string translation(std::string_view context, std::string_view english, std::string_view plural,
                        std::int64_t count) {
    const bool counted = !plural.empty();
    // Only the size of the count picks the form: -1 takes the same form as 1.
    const auto n = static_cast<std::uint64_t>(count < 0 ? -count : count);
    const std::string language = languageInEffect();
    if (language != game::english) {
        const engine::PoCatalog& catalog = catalogOf(language);
        const engine::PoMessage* found = catalog.find(context, english);
        if (found) {
            const std::size_t form = counted ? static_cast<std::size_t>(catalog.plural().formFor(n)) : 0;
            // A message with too few forms, or with an empty one, counts as untranslated and goes
            // on to the report below.
            if (form < found->translations.size() && !found->translations[form].empty())
                return found->translations[form];
        }
        reportMissing(language, context, english);
    }
    // The English rule decides here, whatever the language in effect: a count of 4 gives form 1,
    // the plural, and a count of 1 gives form 0.
    return std::string(counted && engine::PluralRule::english().formFor(n) == 1 ? plural : english);
}

std::string filledIn(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
        std::size_t index = 0;
        // At least one character must stand between the braces, so "{}" stays as written.
        bool number = close != std::string_view::npos && close > i + 1;
        for (std::size_t digit = i + 1; number && digit < close; ++digit) {
            number = text[digit] >= '0' && text[digit] <= '9';
            // For "{12}" the index goes from 0 to 1 to 12. A character that is no digit spoils the
            // index but also clears `number`, so that index is not used.
            index = index * 10 + static_cast<std::size_t>(text[digit] - '0');
        }
        if (number && index < values.size()) {
            filled += values[index];
            // The loop's own step then passes the closing brace. The value just added is not
            // scanned, so braces inside a value stay plain text.
            i = close;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace texts

namespace {

bool japaneseLettersInEffect() {
    const GameLanguage* language = gameLanguage(languageInEffect());
    return language && language->japaneseLetters;
}

}  // namespace

engine::Font languageFont() {
    return engine::loadFont(japaneseLettersInEffect() ? "Fonts/NotoSansJP" : "Fonts/NotoSans");
}

engine::Font noticeFont() {
    return japaneseLettersInEffect() ? engine::loadFont("Fonts/NotoSansJP") : engine::Font{};
}

}  // namespace game
