// The English of each sentence and word, marked for the catalogs and looked up where it is said.
#include "game/ui/Spoken.h"

#include <array>
#include <utility>
#include <vector>

#include "game/state/Texts.h"

namespace game::ui {

namespace {

// Every text here is said, never drawn: the catalogs keep it apart from the shown texts in the context
// "spoken" (the fonts need not hold its letters, and a button's spoken words may say more than its label).
constexpr std::array<Message, 9> sentences{
        englishMessageIn("spoken", "{0}, level {1}"),
        englishMessageIn("spoken", "{0} taken."),
        englishMessageIn("spoken", "Three matched: {0}."),
        englishMessageIn("spoken", "Tray: {0}."),
        englishMessageIn("spoken", "Tray empty."),
        englishMessageIn("spoken", "Taken back."),
        englishMessageIn("spoken", "Level complete!"),
        englishMessageIn("spoken", "The tray is full. Level failed."),
        englishMessageIn("spoken", "picture {0}"),
};

constexpr std::array<std::pair<std::string_view, Message>, 23> objectWords{{
        {"clickButtonPause", englishMessageIn("spoken", "Pause")},
        {"clickButtonContinue", englishMessageIn("spoken", "Continue")},
        {"OpenHome", englishMessageIn("spoken", "Home")},
        {"OpenGameWithMode", englishMessageIn("spoken", "Play again")},
        {"clickButtonSameDeal", englishMessageIn("spoken", "Same deal")},
        {"clickButtonUndoLoss", englishMessageIn("spoken", "Undo")},
        {"ButtonUndo", englishMessageIn("spoken", "Undo")},
        {"ButtonRedo", englishMessageIn("spoken", "Redo")},
        {"ButtonHint", englishMessageIn("spoken", "Hint")},
        {"ButtonMatch3Script", englishMessageIn("spoken", "Auto-match")},
        {"ButtonRefreshScript", englishMessageIn("spoken", "Shuffle")},
        {"AudioButtonScript", englishMessageIn("spoken", "Sound")},
        {"MusicButtonScript", englishMessageIn("spoken", "Music")},
        {"soundOn", englishMessageIn("spoken", "on")},
        {"soundOff", englishMessageIn("spoken", "off")},
        {"musicOn", englishMessageIn("spoken", "on")},
        {"musicOff", englishMessageIn("spoken", "off")},
        {"Rating", englishMessageIn("spoken", "Rate the game")},
        {"ShareGame", englishMessageIn("spoken", "Share the game")},
        {"buttonOk", englishMessageIn("spoken", "OK")},
        {"grow", englishMessageIn("spoken", "selected")},
        {"AdvertClose", englishMessageIn("spoken", "Close the advert")},
        {"AdvertPlay", englishMessageIn("spoken", "Play, opens the store page")},
}};

}  // namespace

std::string sentence(Spoken spoken, std::initializer_list<std::string_view> values) {
    const Message message = sentences[static_cast<std::size_t>(spoken)];
    return texts::filledIn(texts::translation(message.context, message.english),
                           std::vector<std::string>(values.begin(), values.end()));
}

std::string spokenName(const std::string& english) {
    return trIn(sentences.front().context, english);
}

std::string wordsFor(std::string_view objectName) {
    for (const auto& [name, words] : objectWords)
        if (name == objectName)
            return tr(words);
    return {};
}

}  // namespace game::ui
