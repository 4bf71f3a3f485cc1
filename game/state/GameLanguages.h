// The languages the game speaks, in the order the Settings screen offers them. A language more is a
// row more here, and its texts where the game speaks the player's language (the back key's toast).
#pragma once

#include <span>
#include <string_view>

namespace game {

struct GameLanguage {
    std::string_view code;  // two lower-case letters, as the system reports its language: "vi"
    std::string_view name;  // in its own letters: "Tiếng Việt"
    bool japaneseLetters;   // its name needs the font with Japanese letters
};

std::span<const GameLanguage> gameLanguages();
// Nothing for a code the game does not speak (an empty one among them).
const GameLanguage* gameLanguage(std::string_view code);

}  // namespace game
