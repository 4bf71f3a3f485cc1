// The English table.
#include "game/ui/Spoken.h"

#include <array>
#include <utility>

namespace game::ui {

namespace {

constexpr std::array<std::string_view, 9> sentences{
        "{0}, level {1}", "{0} taken.",  "Three matched: {0}.", "Tray: {0}.",
        "Tray empty.",    "Taken back.", "Level complete!",     "The tray is full. Level failed.",
        "picture {0}",
};

constexpr std::array<std::pair<std::string_view, std::string_view>, 23> objectWords{{
        {"clickButtonPause", "Pause"},
        {"clickButtonContinue", "Continue"},
        {"OpenHome", "Home"},
        {"OpenGameWithMode", "Play again"},
        {"clickButtonSameDeal", "Same deal"},
        {"clickButtonUndoLoss", "Undo"},
        {"ButtonUndo", "Undo"},
        {"ButtonRedo", "Redo"},
        {"ButtonHint", "Hint"},
        {"ButtonMatch3Script", "Auto-match"},
        {"ButtonRefreshScript", "Shuffle"},
        {"AudioButtonScript", "Sound"},
        {"MusicButtonScript", "Music"},
        {"soundOn", "on"},
        {"soundOff", "off"},
        {"musicOn", "on"},
        {"musicOff", "off"},
        {"Rating", "Rate the game"},
        {"ShareGame", "Share the game"},
        {"buttonOk", "OK"},
        {"grow", "selected"},
        {"AdvertClose", "Close the advert"},
        {"AdvertPlay", "Play, opens the store page"},
}};

}  // namespace

std::string sentence(Spoken spoken, std::initializer_list<std::string_view> values) {
    const std::string_view text = sentences[static_cast<std::size_t>(spoken)];
    std::string said;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}';
        const auto index = placeholder ? static_cast<std::size_t>(text[i + 1] - '0') : values.size();
        if (index < values.size()) {
            said += values.begin()[index];
            i += 2;
        } else {
            said += text[i];
        }
    }
    return said;
}

std::string_view wordsFor(std::string_view objectName) {
    for (const auto& [name, words] : objectWords)
        if (name == objectName)
            return words;
    return {};
}

}  // namespace game::ui
