// English, Vietnamese, Japanese, French, German, Spanish, Brazilian Portuguese.
#include "game/state/GameLanguages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace game {

namespace {

constexpr std::array<GameLanguage, 7> languages{{
        {"en", "English", false},
        {"vi", "Tiếng Việt", false},  // precomposed letters
        {"ja", "日本語", true},
        {"fr", "Français", false},
        {"de", "Deutsch", false},
        {"es", "Español", false},
        {"pt-BR", "Português", false},  // the one Portuguese the game speaks
}};

// "pt_BR.UTF-8", "PT-br" and "pt-BR" all read "pt-br"; a locale's encoding and modifier go.
std::string normalised(std::string_view code) {
    // With neither character present the search gives npos, and substr then keeps the whole code.
    code = code.substr(0, code.find_first_of(".@"));
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can be.
    for (const char letter : code)
        lower += letter == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::string_view languagePart(std::string_view code) {
    return code.substr(0, code.find('-'));
}

}  // namespace

std::span<const GameLanguage> gameLanguages() {
    return languages;
}

// Searches twice, so that a full match wins over a row that shares only the language. The result
// points into the constant table, so it stays valid and must not be freed.
const GameLanguage* gameLanguage(std::string_view code) {
    const std::string wanted = normalised(code);
    // Also reached by a code that is nothing but an encoding, such as ".UTF-8".
    if (wanted.empty())
        return nullptr;
    const auto exact = std::find_if(languages.begin(), languages.end(), [&](const GameLanguage& language) {
        return normalised(language.code) == wanted;
    });
    if (exact != languages.end())
        return &*exact;
    // "pt_PT" arrives here as "pt-pt": no row equals it, but its part "pt" matches that of
    // "pt-br". The first such row in table order is taken.
    const auto sameLanguage = std::find_if(languages.begin(), languages.end(), [&](const GameLanguage& language) {
        return languagePart(normalised(language.code)) == languagePart(wanted);
    });
    return sameLanguage == languages.end() ? nullptr : &*sameLanguage;
}

}  // namespace game
