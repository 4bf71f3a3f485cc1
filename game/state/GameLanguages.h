// The languages the game speaks, in the order the Settings screen offers them. A language more is a
// row more here and its catalog, resources/Locale/CODE.po (docs/architecture.md, "Texts and languages").
#pragma once

#include <span>
#include <string_view>

namespace game {

struct GameLanguage {
    std::string_view code;  // the catalog's name: the language's two letters ("vi"), with a region where it matters ("pt-BR")
    std::string_view name;  // in its own letters: "Tiếng Việt"
    bool japaneseLetters;   // its name needs the font with Japanese letters
};

std::span<const GameLanguage> gameLanguages();
// The language a code names, in any case, with "-" or "_", a region or an encoding ("vi_VN.UTF-8" is
// Vietnamese): the row of that code, else the row of its language ("pt", "pt_PT" and "pt_BR" are all
// Brazilian Portuguese, "en-US" English). Nothing for a code the game does not speak (an empty one).
const GameLanguage* gameLanguage(std::string_view code);

}  // namespace game
