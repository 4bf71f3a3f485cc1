// The design of the Settings screen: the frame, a sheet with the two switches, a sheet of choices,
// the About button, and the About card over a veil with the version and the licence texts.
#include "game/records/SettingsScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/records/LicenceLines.h"
#include "game/records/ScreenFrame.h"
#include "game/records/ScrollView.h"
#include "game/records/SettingsScreen.h"
#include "game/records/Sheet.h"
#include "game/state/GameLanguages.h"
#include "game/state/SettingsInEffect.h"
#include "game/state/Texts.h"
#include "game/ui/Kit.h"
#include "generated/version.h"
#include "platform/device.h"
#include "platform/drawing.h"
#include "platform/resources.h"
#include "platform/scenes.h"

namespace game {

namespace {

using namespace engine;

// ---- the choices ----

struct Choice {
    std::string name;  // the chip, after what its tap does
    std::string caption;
    bool japaneseLetters = false;
    std::function<void(PlayerSettings&)> choose;
    std::function<bool(const PlayerSettings&)> chosen;
};

struct ChoiceGroup {
    std::string heading;
    std::string note{};  // beside the heading, what "System" comes to
    std::string noteName{};
    bool noteJapaneseLetters = false;
    std::vector<Choice> choices{};
};

// "System", then every language the game speaks, each in its own letters.
ChoiceGroup languageChoices() {
    const GameLanguage& system = *gameLanguage(systemLanguageInEffect());
    ChoiceGroup group{.heading = tr("Language"),
                      .note = tr("System: {0}", system.name),
                      .noteName = "textSystemLanguage",
                      .noteJapaneseLetters = system.japaneseLetters};
    group.choices.push_back(
            {"chooseLanguage_system", tr("System"), false,
             [](PlayerSettings& settings) { settings.language.clear(); },
             [](const PlayerSettings& settings) { return !gameLanguage(settings.language); }});
    for (const GameLanguage& language : gameLanguages()) {
        const std::string code(language.code);
        group.choices.push_back(
                {"chooseLanguage_" + code, std::string(language.name), language.japaneseLetters,
                 [code](PlayerSettings& settings) { settings.language = code; },
                 [code](const PlayerSettings& settings) { return settings.language == code; }});
    }
    return group;
}

ChoiceGroup motionChoices() {
    ChoiceGroup group{
            .heading = tr("Reduced motion"),
            .note = tr("System: {0}", tr(engine::device::prefersReducedMotion() ? "on" : "off")),
            .noteName = "textSystemMotion"};
    for (const auto& [choice, caption] : {std::pair{"system", englishMessage("System")}, {"on", englishMessage("On")}, {"off", englishMessage("Off")}}) {
        const std::string value = choice;  // the browser build's compiler captures no structured binding
        group.choices.push_back(
                {"chooseReducedMotion_" + value, tr(caption), false,
                 [value](PlayerSettings& settings) { settings.reducedMotion = value; },
                 [value](const PlayerSettings& settings) { return settings.reducedMotion == value; }});
    }
    return group;
}

// "Hint button", "HintButton", &PlayerSettings::showHint: the chips "showHintButton" and "hideHintButton".
ChoiceGroup buttonChoices(const char* heading, const char* button, bool PlayerSettings::*shown) {
    ChoiceGroup group{.heading = tr(heading)};
    for (const bool show : {true, false})
        group.choices.push_back(
                {std::string(show ? "show" : "hide") + button, tr(show ? "Shown" : "Hidden"), false,
                 [shown, show](PlayerSettings& settings) { settings.*shown = show; },
                 [shown, show](const PlayerSettings& settings) { return settings.*shown == show; }});
    return group;
}

// ---- the layout, in units below a sheet's top edge ----

constexpr float sheetGap = 0.3f;
constexpr float sheetPadding = 0.35f;  // above the first row and below the last, the edges' art included
constexpr float textEdge = 3.85f;      // headings start this far left of the middle, notes end as far right
constexpr float textBox = 4.6f;
constexpr float headingLetters = 0.4f;
constexpr float noteLetters = 0.3f;
constexpr float headingRow = 0.6f;
constexpr Vec2 chipSize{2.5f, 0.833f};  // the chip art's 3 : 1
constexpr float chipStep = 2.7f;
constexpr float chipRow = 1.0f;
constexpr float chipLetters = 0.33f;
constexpr float chipCaptionWidth = 2.2f;  // inside the chip's rounded ends
constexpr std::size_t chipsPerRow = 3;
constexpr float switchRow = 1.5f;
constexpr float switchX = 3.1f;         // the sound switch this far left of the middle, the music one right
constexpr float switchCaption = 0.85f;  // from a switch's middle to its caption's start

// A line of text starting at x (aligned left) or ending there (aligned right).
Text& lineOfText(Object& parent, float x, float y, const std::string& text, float letters, Color colour,
                 TextAlign align, const std::string& name = {}) {
    return sheetLine(name, parent, {x, y}, text, letters, colour, align, textBox);
}

float rowsOf(const ChoiceGroup& group) {
    return static_cast<float>((group.choices.size() + chipsPerRow - 1) / chipsPerRow);
}

float groupHeight(const ChoiceGroup& group) {
    return headingRow + rowsOf(group) * chipRow;
}

// The heading and its note on one line, the chips in centred rows of three below it.
void buildGroup(Object& card, float top, const ChoiceGroup& group, SettingsScreen& screen) {
    const float headingY = top - headingRow / 2;
    lineOfText(card, -textEdge, headingY, group.heading, headingLetters, ui::theme::ink, TextAlign::Left);
    Text& note = lineOfText(card, textEdge, headingY, group.note, noteLetters, ui::theme::softInk,
                            TextAlign::Right, group.noteName);
    if (group.noteJapaneseLetters)
        note.font = ui::theme::japaneseFont();
    for (std::size_t i = 0; i < group.choices.size(); ++i) {
        const Choice& choice = group.choices[i];
        const std::size_t row = i / chipsPerRow;
        const std::size_t inRow = std::min(chipsPerRow, group.choices.size() - row * chipsPerRow);
        const float x = chipStep * (static_cast<float>(i % chipsPerRow) - static_cast<float>(inRow - 1) / 2);
        const float y = top - headingRow - chipRow * (static_cast<float>(row) + 0.5f);
        Button& chip = ui::button(choice.name, &card, {x, y}, "UI/chipOff", chipSize);
        Text& caption =
                ui::label({}, &chip.object(), {0, 0.03f}, choice.caption, chipLetters, ui::theme::ink);
        ui::shrinkToFit(caption, chipCaptionWidth);
        if (choice.japaneseLetters)
            caption.font = ui::theme::japaneseFont();
        ui::clickThen(chip, [&screen, choose = choice.choose] { screen.change(choose); });
        screen.chips.push_back({*chip.object().get<Image>(), caption, choice.chosen});
    }
}

// Sound at the left, music at the right, each switch with its caption after it.
float buildSwitches(Object& content, float top) {
    const float height = switchRow + 2 * sheetPadding;
    Object& card = sheet("soundSheet", &content, {0, top}, height);
    const float y = -height / 2;
    ui::soundSwitch(&card, {-switchX, y});
    lineOfText(card, -switchX + switchCaption, y, tr("Sound"), headingLetters, ui::theme::ink, TextAlign::Left);
    ui::musicSwitch(&card, {switchCaption, y});
    lineOfText(card, 2 * switchCaption, y, tr("Music"), headingLetters, ui::theme::ink, TextAlign::Left);
    return height;
}

float buildChoices(Object& content, float top, const std::vector<ChoiceGroup>& groups,
                   SettingsScreen& screen) {
    float height = 2 * sheetPadding;
    for (const ChoiceGroup& group : groups)
        height += groupHeight(group);
    Object& card = sheet("choicesSheet", &content, {0, top}, height);
    float groupTop = -sheetPadding;
    for (const ChoiceGroup& group : groups) {
        buildGroup(card, groupTop, group, screen);
        groupTop -= groupHeight(group);
    }
    return height;
}

// ---- the About card ----

constexpr float aboutHeight = 14.2f;
constexpr float aboutTop = 7.3f;
constexpr float aboutTitleY = -1.3f;
constexpr float aboutVersionY = -1.95f;
constexpr Vec2 licencesSize{7.8f, 9.4f};
constexpr float licencesTop = -2.4f;
constexpr float licenceLetters = 0.26f;
constexpr float licenceRow = 0.36f;
// The widest line of 48 letters of the licence texts, in capitals, is 28.2 letter heights: at 0.26
// it keeps inside the rows' 7.6 units (tests/game/records check every line with the font).
constexpr std::size_t licenceLineLetters = 48;
constexpr float licenceLineBox = 7.6f;
constexpr float closeY = -12.75f;

// The licence texts, a line a row, in a list scrolled by drag and wheel.
void buildLicences(Object& card) {
    auto lines = std::make_shared<const std::vector<std::string>>(licenceLines(
            loadText(licencesResource).value_or("The licence texts are missing."), licenceLineLetters));
    const float listY = licencesTop - licencesSize.y / 2;
    scrollView(
            "aboutText", &card, {0, listY}, licencesSize, licenceRow,
            static_cast<std::int32_t>(lines->size()),
            [](Object& list) -> Object& {
                Text& line = ui::label({}, &list, {}, {}, licenceLetters, ui::theme::ink);
                line.align = TextAlign::Left;
                line.box = {licenceLineBox, 0};
                return line.object();
            },
            [lines](Object& row, std::int32_t index) {
                row.get<Text>()->text = (*lines)[static_cast<std::size_t>(index)];
            });
}

// The title, the game's version and the licence texts of all it ships, over a veil.
Object& buildAboutPanel(SettingsScreen& screen) {
    Object& panel = ui::veiledPanel("panelAbout", nullptr);
    Object& card = sheet("aboutCard", &panel, {0, aboutTop}, aboutHeight);
    ui::picture({}, &card, {0, -0.1f}, "UI/panelHeader", ui::theme::ribbonSize);
    ui::label({}, &card, {0, 0}, tr("About"), ui::theme::titleLetters);
    ui::label("textAboutTitle", &card, {0, aboutTitleY}, "Tile Safari", ui::theme::headlineLetters,
              ui::theme::ink);
    ui::label("textAboutVersion", &card, {0, aboutVersionY}, tr("Version {0}", version),
              ui::theme::noteLetters, ui::theme::softInk);
    buildLicences(card);
    ui::clickThen(ui::roundButton("CloseAbout", &card, {0, closeY}, "Red", "UI/iconClose"),
                  [&screen] { screen.CloseAbout(); });
    panel.setActive(false);
    return panel;
}

void buildSettings() {
    ScreenFrame frame = buildScreenFrame(tr("Settings"));
    auto& screen = ui::node("SettingsScreen", nullptr).add<SettingsScreen>();
    screen.sceneScript = frame.scenes;
    const std::vector<ChoiceGroup> groups{
            languageChoices(), motionChoices(),
            buttonChoices(englishMessage("Hint button"), "HintButton", &PlayerSettings::showHint),
            buttonChoices(englishMessage("Undo button"), "UndoButton", &PlayerSettings::showUndo)};
    float height = switchRow + 2 * sheetPadding + 2 * sheetPadding + sheetGap * 2 + ui::theme::pillSize.y;
    for (const ChoiceGroup& group : groups)
        height += groupHeight(group);
    float top = height / 2;
    top -= buildSwitches(frame.content, top) + sheetGap;
    top -= buildChoices(frame.content, top, groups, screen) + sheetGap;
    ui::clickThen(ui::pillButton("OpenAbout", &frame.content, {0, top - ui::theme::pillSize.y / 2}, "Purple",
                                 {}, tr("About")),
                  [&screen] { screen.OpenAbout(); });
    screen.panelAbout = buildAboutPanel(screen);
    frame.backKey.panel = screen.panelAbout;
}

}  // namespace

void registerSettingsScene() {
    registerScene("Settings", buildSettings);
}

}  // namespace game
