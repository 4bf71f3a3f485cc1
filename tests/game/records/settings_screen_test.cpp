// The Settings screen through the real scenes: each chip saves its choice at once and shows it, the
// choices come back after a restart and the language chosen is the back key's, the sound and music
// switches are those of the pause panel, and the About card opens and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/Theme.h"
#include "platform/device.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/app/ScenarioHarness.h"
#include "tests/game/records/RecordsScreens.h"

namespace {

using nlohmann::json;

// Gives the tests the settings as they stand in the file, to be set beside those the running game
// reports in its dump.
class SettingsScreen : public test::RecordsScreens {
protected:
    // Reads Records.json straight from the data folder, so a choice is found only if it has really
    // been written. A file that cannot be read counts as empty text.
    json savedSettings() {
        return test::membersOf(
                engine::storage::readAllText(data() + "/Records.json").value_or(""))["settings"];
    }
};

// One row taps some chips in order and names the member of the settings that must change. The last
// chip tapped is the one that must end up lit, so taps may not be empty.
struct ChipTaps {
    const char* name;
    std::vector<const char*> taps;
    const char* member;
    // Holds text for the language and reduced motion and a boolean for the two buttons. For the
    // language, empty text means that the system's is followed.
    json saved;
    // A row may name only some of the group's other chips; those left out are not checked.
    std::vector<const char*> others;  // the group's chips not chosen now
};

// GoogleTest prints a row through this operator; without it a failure would show the struct as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const ChipTaps& row) {
    return out << row.name;
}

class SettingChips : public SettingsScreen, public testing::WithParamInterface<ChipTaps> {};

// Follows one choice to three places: the file, the running game's settings and the faces of the
// chips. No frames are run between the last tap and the first read, so a save put off until later
// or until the screen closes would be missed.
TEST_P(SettingChips, SaveTheirChoiceAtOnceAndShowIt) {
    startWith({});
    openFromHome("OpenSettings", "Settings");
    for (const char* chip : GetParam().taps)
        tap(chip);
    EXPECT_EQ(savedSettings()[GetParam().member], GetParam().saved);
    EXPECT_EQ(dump()["settings"][GetParam().member], GetParam().saved);
    EXPECT_EQ(faceOf(GetParam().taps.back()), "UI/chipOn");
    for (const char* other : GetParam().others)
        EXPECT_EQ(faceOf(other), "UI/chipOff") << other;
}

// Rows that end on a default choice first tap away from it. A fresh player already follows the
// system and has the undo button, so one tap on those chips could pass without doing anything. In
// "the system's again" the first tap saves "vi", and the second must bring back the empty text and
// turn the Vietnamese chip off.
INSTANTIATE_TEST_SUITE_P(
        Choices, SettingChips,
        testing::Values(
                ChipTaps{"Vietnamese",
                         {"chooseLanguage_vi"},
                         "language",
                         "vi",
                         {"chooseLanguage_system", "chooseLanguage_en", "chooseLanguage_ja"}},
                ChipTaps{"Japanese", {"chooseLanguage_ja"}, "language", "ja", {"chooseLanguage_vi"}},
                ChipTaps{"English over the system's",
                         {"chooseLanguage_en"},
                         "language",
                         "en",
                         {"chooseLanguage_system"}},
                ChipTaps{"the system's again",
                         {"chooseLanguage_vi", "chooseLanguage_system"},
                         "language",
                         "",
                         {"chooseLanguage_vi", "chooseLanguage_en"}},
                ChipTaps{"reduced motion on",
                         {"chooseReducedMotion_on"},
                         "reducedMotion",
                         "on",
                         {"chooseReducedMotion_system", "chooseReducedMotion_off"}},
                ChipTaps{"reduced motion off",
                         {"chooseReducedMotion_off"},
                         "reducedMotion",
                         "off",
                         {"chooseReducedMotion_on"}},
                ChipTaps{"the hint button hidden", {"hideHintButton"}, "showHint", false, {"showHintButton"}},
                ChipTaps{"the undo button hidden and shown again",
                         {"hideUndoButton", "showUndoButton"},
                         "showUndo",
                         true,
                         {"hideUndoButton"}}),
        test::rowName);

// The empty text passed to startWith writes no Records.json, so these are the choices of a game
// that has saved nothing. The lit chip says that the system is followed; languageInEffect says
// what that comes to here.
TEST_F(SettingsScreen, AFreshPlayerHasTheSystemsChoicesAndBothButtons) {
    startWith({});
    openFromHome("OpenSettings", "Settings");
    for (const char* chip :
         {"chooseLanguage_system", "chooseReducedMotion_system", "showHintButton", "showUndoButton"})
        EXPECT_EQ(faceOf(chip), "UI/chipOn") << chip;
    EXPECT_EQ(dump()["settings"]["languageInEffect"], "en");
}

// A language code given to the device, the whole note expected for it, and whether the note must
// be drawn in the Japanese font.
struct SystemLanguage {
    const char* code;
    const char* note;
    bool japaneseLetters;
};

std::ostream& operator<<(std::ostream& out, const SystemLanguage& row) {
    return out << row.code;
}

class SystemLanguageNote : public SettingsScreen, public testing::WithParamInterface<SystemLanguage> {
protected:
    // The override is set through a free function and not on the fixture, so it would outlive the
    // test and reach later ones. TearDown runs even when a check has failed, which makes it the
    // place to clear it.
    void TearDown() override {
        engine::device::setLanguageOverride(std::nullopt);
        SettingsScreen::TearDown();
    }
};

// English chosen, so that the note is the English one whatever the system speaks.
TEST_P(SystemLanguageNote, NamesTheSystemsLanguageInItsOwnLettersOrTheEnglishItFallsBackTo) {
    // Set before the game starts, so that the game meets this system language from its first
    // frame.
    engine::device::setLanguageOverride(GetParam().code);
    startWith(R"({"settings":{"language":"en"}})");
    openFromHome("OpenSettings", "Settings");
    EXPECT_EQ(label("textSystemLanguage"), GetParam().note);
    const engine::Text& note = *named("textSystemLanguage")->get<engine::Text>();
    // Checked in both directions: the Japanese note must use the Japanese font, and the others
    // must not.
    EXPECT_EQ(note.font == game::ui::theme::japaneseFont(), GetParam().japaneseLetters);
}

// Korean is the row for the fallback: its note names English, while the other rows name the
// system's language in its own words.
INSTANTIATE_TEST_SUITE_P(Systems, SystemLanguageNote,
                         testing::Values(SystemLanguage{"ja", "System: 日本語", true},
                                         SystemLanguage{"vi", "System: Tiếng Việt", false},
                                         SystemLanguage{"de", "System: Deutsch", false},
                                         SystemLanguage{"ko", "System: English", false}),
                         test::rowName);

// Two runs on one data folder, each as a fresh process starts.
TEST(SettingsAcrossARestart, TheChoicesComeBackAndTheLanguageIsTheBackKeys) {
    // The two runs share nothing but the data folder, so whatever the second one knows of the
    // choices must have come from the files.
    test::ScenarioSetup setup;
    setup.dataDir = test::freshFolder();
    // Marks the tutorial as shown before the first run. The stream is a temporary, so the file is
    // closed and complete at the end of this statement, before the game reads it.
    std::ofstream(setup.dataDir + "/Tutorial.json") << R"({"hasShowTutorial":true})";
    // Changes the language, reduced motion and the hint button, and leaves the undo button alone,
    // so that the second run can tell a choice from a default.
    const test::ScenarioRun first = test::runScenario(
            "frames 2\ntap OpenSettings\nframes 1\ntap chooseLanguage_vi\ntap chooseReducedMotion_on\n"
            "tap hideHintButton\n",
            setup);
    ASSERT_EQ(first.status, 0) << first.errors;

    // The back key is pressed on the home screen before Settings is opened, so the toast's
    // language can come only from the saved choice. The first dump holds that toast; the second is
    // taken on the Settings screen after 40 frames.
    const test::ScenarioRun second = test::runScenario(
            "frames 2\nkey back\ndump\nframes 40\ntap OpenSettings\nframes 1\ndump\n", setup);
    ASSERT_EQ(second.status, 0) << second.errors;
    const json& home = second.dumps.at(0);
    EXPECT_EQ(home["shell"]["toast"], "Bấm lần nữa để thoát");
    const json& settings = second.dumps.at(1)["settings"];
    EXPECT_EQ(settings["language"], "vi");
    EXPECT_EQ(settings["languageInEffect"], "vi");
    EXPECT_EQ(settings["reducedMotion"], "on");
    EXPECT_EQ(settings["reducedMotionInEffect"], true);
    EXPECT_EQ(settings["showHint"], false);
    // Not touched in the first run, so it must still have its default.
    EXPECT_EQ(settings["showUndo"], true);
    std::filesystem::remove_all(setup.dataDir);
}

// Each switch is changed on one side and read on the other: the sound goes from Settings to the
// pause panel, the music from the pause panel back to Settings. The saved state is read with
// savedData() and not savedSettings(), as the switches are not among the settings in Records.json.
TEST_F(SettingsScreen, TheSwitchesAreThePausePanelsOwnAndStayInStepWithIt) {
    startWith({});
    openFromHome("OpenSettings", "Settings");
    tap("AudioButtonScript");
    EXPECT_TRUE(test::holdsMembers(savedData(), {{"isSoundOn", false}, {"isMusicOn", true}}));
    EXPECT_TRUE(shown("soundOff"));
    EXPECT_FALSE(shown("soundOn"));

    tap("OpenHome");
    runFrames(1);
    tap("OpenGameClassic");
    runFor(1);
    tap("clickButtonPause");
    EXPECT_TRUE(shown("soundOff")) << "the pause panel shows the sound switched off in Settings";
    EXPECT_TRUE(shown("musicOn"));
    tap("MusicButtonScript");
    // The sound stays off here, so switching the music in the pause panel has not written over
    // what was chosen in Settings.
    EXPECT_TRUE(test::holdsMembers(savedData(), {{"isSoundOn", false}, {"isMusicOn", false}}));

    tap("OpenHome");
    runFrames(1);
    openFromHome("OpenSettings", "Settings");
    EXPECT_TRUE(shown("musicOff")) << "Settings shows the music switched off in the pause panel";
    EXPECT_FALSE(shown("musicOn"));
    EXPECT_TRUE(shown("soundOff"));
}

// The card is opened twice, to be closed once by its button and once by the back key.
TEST_F(SettingsScreen, TheAboutCardOpensClosesAndTheBackKeyClosesItBeforeGoingHome) {
    startWith({});
    openFromHome("OpenSettings", "Settings");
    EXPECT_FALSE(shown("panelAbout"));
    tap("OpenAbout");
    EXPECT_TRUE(shown("panelAbout"));
    EXPECT_EQ(label("textAboutTitle"), "Tile Safari");
    tap("CloseAbout");
    EXPECT_FALSE(shown("panelAbout"));

    tap("OpenAbout");
    // The first back press must be used up by the card: it closes and the scene stays Settings.
    // Only the second press, with no card open, goes home. The frame after each press lets the
    // change take effect before it is checked.
    steps("key back\nframes 1\n");
    EXPECT_FALSE(shown("panelAbout"));
    EXPECT_EQ(engine::activeScene(), "Settings");
    steps("key back\nframes 1\n");
    EXPECT_EQ(engine::activeScene(), "Home");
}

}  // namespace
