// Every sentence the game says to a player who cannot see the screen (engine::speech), and the
// words for its buttons: written in English in one table and said in the language in effect, from
// its catalog (game/state/Texts.h) in the context "spoken". "{0}", "{1}" in a sentence stand for the
// values it is given.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game::ui {

enum class Spoken {
    LevelOpened,  // "{0}, level {1}": the board mode's title and the level
    Taken,        // "{0} taken.": an animal
    Matched,      // "Three matched: {0}."
    Tray,         // "Tray: {0}.": the animals waiting, left to right
    TrayEmpty,
    TakenBack,
    Won,
    Lost,
    Picture,  // "picture {0}": a picture without a name, by its number
};

std::string sentence(Spoken spoken, std::initializer_list<std::string_view> values = {});

// A name written in English elsewhere (an animal's, from the resources) as it is said in the language
// in effect.
std::string spokenName(const std::string& english);

// The words for an object by its name (a button, a switch's icon, a tile's highlight), or empty
// when the table has none.
std::string wordsFor(std::string_view objectName);

}  // namespace game::ui
