// English, Vietnamese, Japanese.
#include "game/state/GameLanguages.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::array<GameLanguage, 3> languages{{
        {"en", "English", false},
        {"vi", "Tiếng Việt", false},  // precomposed letters
        {"ja", "日本語", true},
}};

}  // namespace

std::span<const GameLanguage> gameLanguages() {
    return languages;
}

const GameLanguage* gameLanguage(std::string_view code) {
    const auto found = std::find_if(languages.begin(), languages.end(),
                                    [code](const GameLanguage& language) { return language.code == code; });
    return found == languages.end() ? nullptr : &*found;
}

}  // namespace game
