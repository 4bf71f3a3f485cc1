// The start-up loader and the two saves: first run, later loads, deleted and broken files.
#include "game/state/InitFilesScript.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/state/GameStatic.h"
#include "platform/json.h"
#include "platform/timing.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/state/FirstRunSave.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;

using test::defaultData;
// The board's tutorial flag, then the two rules cards' flags added after it.
constexpr const char* defaultTutorial =
        R"({"hasShowTutorial":false,"hasShowEndless":false,"hasShowZumbla":false})";

class SavesTest : public test::StateTest {
protected:
    // A failed assertion here ends only this helper, and the test runs on. The data folder must
    // exist first, so tests that write before opening a scene create it themselves.
    void write(const std::string& file, const std::string& text) {
        ASSERT_TRUE(engine::storage::writeAllText(file, text));
    }
};

// Both files to the byte: every member at its default, written compact with the keys in field order.
TEST_F(SavesTest, TheFirstRunWritesBothFilesWithDefaultsAndReadsThemBack) {
    openScene(test::probeScene);
    EXPECT_EQ(readFile(dataFile()), defaultData);
    EXPECT_EQ(readFile(tutorialFile()), defaultTutorial);
    ASSERT_TRUE(GameStatic::dataSpec && GameStatic::tutorialSpec);
    // Memory is written out again and compared whole, so a member that read back differently from
    // the file would show here.
    EXPECT_EQ(engine::json::write(*GameStatic::dataSpec), defaultData);
    EXPECT_FALSE(GameStatic::tutorialSpec->hasShowTutorial);
}

// The parameter is the name of the scene that is opened twice.
class ReloadedSaves : public SavesTest, public testing::WithParamInterface<const char*> {};

// The files are rewritten to say the opposite of memory. Had "Home" read its tutorial file again, its
// screen would find the flag clear, set it and save it over the file.
TEST_P(ReloadedSaves, LoadingTheSceneAgainDoesNotReReadTheFiles) {
    openScene(GetParam());
    // Memory holds 12 and the file will hold 40, so the value after the second load tells which of
    // the two was used.
    GameStatic::dataSpec->levelClassic = 12;
    // Taken from memory after the first load because the flag depends on the scene: Home's own
    // screen may already have set it.
    const bool shownBefore = GameStatic::tutorialSpec->hasShowTutorial;
    const std::string tutorialText =
            shownBefore ? R"({"hasShowTutorial":false})" : R"({"hasShowTutorial":true})";
    write(dataFile(), R"({"levelClassic":40})");
    write(tutorialFile(), tutorialText);

    openScene(GetParam());

    EXPECT_EQ(GameStatic::dataSpec->levelClassic, 12);
    EXPECT_EQ(GameStatic::tutorialSpec->hasShowTutorial, shownBefore);
    // Checking the file as well as memory catches a scene that saves its flag over the text
    // written above.
    EXPECT_EQ(readFile(tutorialFile()), tutorialText);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReloadedSaves, test::probeAndHome(), test::rowName);

// Creating the files belongs to the loader, and saving only rewrites files that exist. The test
// removes both, shows that saves leave them absent, lets Home create them again, and then shows
// that the same saves do write.
TEST_F(SavesTest, SavesNeverCreateAFileAndTheNextHomeLoadRecreatesItWithDefaults) {
    openScene("Home");
    // These values differ from the defaults, so the checks below can tell a file written from
    // memory from one written with defaults.
    GameStatic::dataSpec->levelUnlimited = 5;
    GameStatic::tutorialSpec->hasShowTutorial = true;
    std::filesystem::remove(dataFile());
    std::filesystem::remove(tutorialFile());

    GameStatic::saveData();
    GameStatic::saveTutorial();
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
    EXPECT_FALSE(std::filesystem::exists(tutorialFile()));

    openScene("Home");
    EXPECT_EQ(readFile(dataFile()), defaultData) << "recreated to the byte as a first run writes it";
    EXPECT_EQ(readFile(tutorialFile()), defaultTutorial);
    // The new file says levelUnlimited 1 while memory still holds 5; the loader creates the file
    // without resetting memory, and the two agree again only after the next save.
    EXPECT_EQ(GameStatic::dataSpec->levelUnlimited, 5);

    GameStatic::saveData();
    GameStatic::saveTutorial();
    EXPECT_EQ(readFile(dataFile()), engine::json::write(*GameStatic::dataSpec));
    // The tutorial flag set before the files were removed reaches the file now, so nothing played
    // in between is lost.
    EXPECT_EQ(readFile(tutorialFile()),
              R"({"hasShowTutorial":true,"hasShowEndless":false,"hasShowZumbla":false})");
}

TEST_F(SavesTest, EveryLoadOfTheHomeSceneRestoresTimeScalePauseAndMode) {
    // The second round catches a reset that is done only at the first load of the scene.
    for (int load = 0; load < 2; ++load) {
        // All three are moved away from the values expected below, so none of the checks can pass
        // by standing still.
        engine::setTimeScale(0);
        GameStatic::isPause = true;
        GameStatic::typeGame = game::TypeGame::Unlimited;

        openScene("Home");

        EXPECT_EQ(engine::timeScale(), 1) << "load " << load;
        EXPECT_FALSE(GameStatic::isPause) << "load " << load;
        EXPECT_EQ(GameStatic::typeGame, game::TypeGame::None) << "load " << load;
    }
}

TEST_F(SavesTest, TheLoaderLoadsTheSceneBackgroundsAndSizesTheTweens) {
    addPictures("Background", 4);
    openScene(test::probeScene);
    EXPECT_EQ(GameStatic::lengthSpriteBackgounds, 4);
    // The size is asserted before the last element is read, since index 3 would be out of range in
    // a shorter list.
    ASSERT_EQ(GameStatic::spriteBackgrounds.size(), 4u);
    // Pictures are numbered from 0 and kept in order, so the fourth one is Background/3.
    EXPECT_EQ(GameStatic::spriteBackgrounds[3]->path, "Background/3");
}

// The text of both files before the game starts and what must come of them. Each file is judged by
// itself: one may be kept as a copy while the other is read normally.
struct BrokenFiles {
    const char* what;
    std::string dataText;
    std::string tutorialText;
    // Rows name only the members that survive; the others take the defaults of DataSpec.
    game::DataSpec expectedData;
    bool expectedTutorial;
    bool dataKept = false;  // wholly unreadable: a copy stands beside it before the first save
    bool tutorialKept = false;
};

std::ostream& operator<<(std::ostream& out, const BrokenFiles& c) {
    return out << c.what;
}

class BrokenSaves : public SavesTest, public testing::WithParamInterface<BrokenFiles> {};

TEST_P(BrokenSaves, WhatCannotBeReadTakesItsDefaultTheGameGoesOnAndTheNextSaveWritesMemory) {
    const BrokenFiles& files = GetParam();
    // No scene has opened yet, so the test makes the folder that the two writes need.
    std::filesystem::create_directories(data());
    write(dataFile(), files.dataText);
    write(tutorialFile(), files.tutorialText);

    openScene(test::probeScene);

    ASSERT_TRUE(GameStatic::dataSpec && GameStatic::tutorialSpec);
    // Comparing the written text covers every member at once, including those a row does not name.
    EXPECT_EQ(engine::json::write(*GameStatic::dataSpec), engine::json::write(files.expectedData));
    EXPECT_EQ(GameStatic::tutorialSpec->hasShowTutorial, files.expectedTutorial);
    EXPECT_EQ(readFile(dataFile()), files.dataText) << "the loader leaves an existing file alone";
    // readFile gives this marker for a file that does not exist, so a row that expects no copy
    // fails if one appears.
    EXPECT_EQ(readFile(dataFile() + ".unreadable"), files.dataKept ? files.dataText : "<missing>");
    EXPECT_EQ(readFile(tutorialFile() + ".unreadable"),
              files.tutorialKept ? files.tutorialText : "<missing>");

    // A change made after loading, so the save must write the current memory and not merely tidy
    // up the text it found.
    GameStatic::dataSpec->bestScoreZumbla = 3;
    GameStatic::saveData();
    GameStatic::saveTutorial();
    // The broken text is replaced whole: the file now equals memory, defaults included.
    EXPECT_EQ(readFile(dataFile()), engine::json::write(*GameStatic::dataSpec));
    EXPECT_EQ(readFile(tutorialFile()), engine::json::write(*GameStatic::tutorialSpec));
}

// A copy is kept when the text as a whole cannot be read as a proper object, even if some members
// were saved from it; a wrong value in sound JSON costs only its member, and an empty file leaves
// no copy. In "not JSON" the 4 is the last character and levelClassic falls back to 1, while in
// "truncated" the 7 is followed by a comma and is kept. In "a number too big", 4294967296 does not
// fit 32 bits, so levelClassic is 1, yet bestScoreEndless keeps its 8.
INSTANTIATE_TEST_SUITE_P(
        Cases, BrokenSaves,
        testing::Values(
                BrokenFiles{"empty", "", "", {}, false},
                BrokenFiles{"not JSON", "{\"levelClassic\":4", "tutorial", {}, false, true, true},
                BrokenFiles{"not an object", "[1,2,3]", "true", {}, false, true, true},
                // Cut short: the members before the cut read whole and are kept.
                BrokenFiles{"truncated",
                            R"({"levelUnlimited":3,"levelClassic":7,"levelTr)",
                            R"({"hasShowTut)",
                            {.levelUnlimited = 3, .levelClassic = 7},
                            false,
                            true,
                            true},
                BrokenFiles{"nested too deep",
                            R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') +
                                    R"(,"levelClassic":9})",
                            R"({"x":[)" + std::string(5'000, '{') + R"(}]})",
                            {.levelClassic = 9},
                            false,
                            true,
                            true},
                BrokenFiles{"not UTF-8",
                            "{\"levelClassic\":7,\"x\":\"\xff\xfe\"}",
                            R"({"hasShowTutorial":true})",
                            {.levelClassic = 7},
                            true,
                            true},
                BrokenFiles{"a number out of range for a double",
                            R"({"levelClassic":7,"bestScoreZumbla":1e400,"isMusicOn":false})",
                            R"({"hasShowTutorial":-1e999})",
                            {.levelClassic = 7, .isMusicOn = false},
                            false},
                BrokenFiles{
                        "levels below 1",
                        R"({"levelUnlimited":-5,"levelClassic":0,"levelTravel":-2147483648,"bestScoreEndless":4})",
                        R"({"hasShowTutorial":true})",
                        {.bestScoreEndless = 4},
                        true},
                BrokenFiles{"mistyped keys",
                            R"({"levelClassic":"7","levelTravel":3,"isSoundOn":1})",
                            R"({"hasShowTutorial":"yes"})",
                            {.levelTravel = 3},
                            false},
                BrokenFiles{"a number too big",
                            R"({"levelClassic":4294967296,"bestScoreEndless":8})",
                            R"({"hasShowTutorial":true})",
                            {.bestScoreEndless = 8},
                            true},
                // One bad member costs only itself; the copy is kept since the text is not JSON.
                BrokenFiles{"NaN",
                            R"({"levelClassic":7,"bestScoreEndless":NaN,"isSoundOn":false})",
                            R"({"hasShowTutorial":NaN})",
                            {.levelClassic = 7, .isSoundOn = false},
                            false,
                            true,
                            true},
                BrokenFiles{"Infinity",
                            R"({"bestScoreZumbla":Infinity,"levelTravel":5})",
                            R"({"hasShowTutorial":true,"x":-Infinity})",
                            {.levelTravel = 5},
                            true,
                            true,
                            true},
                BrokenFiles{"a trailing comma",
                            R"({"levelClassic":7,"isMusicOn":false,})",
                            R"({"hasShowTutorial":true,})",
                            {.levelClassic = 7, .isMusicOn = false},
                            true,
                            true,
                            true},
                BrokenFiles{"a comment",
                            "{\"levelClassic\":7, // by hand\n\"levelUnlimited\":4}",
                            "/* seen */ {\"hasShowTutorial\":true}",
                            {.levelUnlimited = 4, .levelClassic = 7},
                            true,
                            true,
                            true},
                BrokenFiles{"a negative best score",
                            R"({"levelClassic":7,"bestScoreEndless":-40,"bestScoreZumbla":-1})",
                            R"({"hasShowTutorial":true})",
                            {.levelClassic = 7},
                            true},
                BrokenFiles{"keys missing, as from an older build",
                            R"({"levelClassic":7,"isMusicOn":false})",
                            "{}",
                            {.levelClassic = 7, .isMusicOn = false},
                            false}),
        test::rowName);

// Progress that cannot be read must stay recoverable by hand: each unreadable file the loader meets
// is kept once, and a later unreadable file takes the next free name instead of the first copy's.
TEST_F(SavesTest, AnUnreadableDataFileIsKeptOnceAndNeverOverAnEarlierCopy) {
    std::filesystem::create_directories(data());
    // Both texts open with an array that is never closed, so no member can be saved from them and
    // everything starts from the defaults.
    const std::string first = R"([{"levelClassic":7,"levelTra)";
    const std::string second = R"([{"levelClassic":8,)";
    // Plays one start of the game on the given file and returns what it logged. The reset is
    // needed because a loaded game does not read its files again, so without it the second and
    // third starts would never meet the new text.
    auto startWith = [&](const std::string& text) {
        write(dataFile(), text);
        GameStatic::resetForTests();
        // Capturing begins just before the scene opens, so the returned text holds only what the
        // loading logged.
        testing::internal::CaptureStderr();
        openScene(test::probeScene);
        return testing::internal::GetCapturedStderr();
    };

    EXPECT_EQ(startWith(first), dataFile() +
                                        ": unreadable, so all it holds starts from the defaults; the file is "
                                        "kept as " +
                                        dataFile() + ".unreadable\n");
    // The same text a second time must not make another copy.
    startWith(first);
    startWith(second);

    EXPECT_EQ(readFile(dataFile() + ".unreadable"), first);
    // The first start makes the plain copy, the repeated start none, and the different text takes
    // the name ending in 2. Had the repeat been copied too, the second text would stand under 3.
    EXPECT_EQ(readFile(dataFile() + ".unreadable.2"), second);
    EXPECT_FALSE(std::filesystem::exists(dataFile() + ".unreadable.3"));
    // Memory holds only defaults now, so this save overwrites the unreadable data file; the check
    // after it shows that the earlier copy is untouched by saving.
    GameStatic::saveData();
    EXPECT_TRUE(test::holdsMembers(readFile(dataFile()), test::membersOf(defaultData)));
    EXPECT_EQ(readFile(dataFile() + ".unreadable"), first);
}

TEST_F(SavesTest, TheLogNamesTheFieldsThatTookTheirDefaults) {
    std::filesystem::create_directories(data());
    // Two members fail for different reasons, a string where a number belongs and a number beyond
    // the range of a double, yet both are named in one line in field order.
    write(dataFile(), R"({"levelUnlimited":1,"levelClassic":"7","levelTravel":1,"bestScoreEndless":0,)"
                      R"("bestScoreZumbla":1e400,"isSoundOn":false,"isMusicOn":true})");
    testing::internal::CaptureStderr();
    openScene(test::probeScene);
    // The whole log is compared, so it also shows that the tutorial file, absent here and created
    // by the loader, causes no line of its own.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              dataFile() + ": levelClassic, bestScoreZumbla unreadable, so they start from the default\n");
    // A good member that stands after the bad ones is still read from the file.
    EXPECT_FALSE(GameStatic::dataSpec->isSoundOn);
}

// The log names the members that are missing and the levels that read as 1.
TEST_F(SavesTest, TheLogNamesMissingMembersAndLevelsBelowOne) {
    std::filesystem::create_directories(data());
    // A level of 0 and a score of -4 are numbers but below what the game accepts, so they are
    // logged as unreadable; the last three members are absent and go on the line for missing ones.
    write(dataFile(), R"({"levelUnlimited":0,"levelClassic":3,"levelTravel":1,"bestScoreEndless":-4})");
    write(tutorialFile(), "{}");
    testing::internal::CaptureStderr();
    openScene(test::probeScene);
    // The order is part of the check: unreadable members before missing ones, and the data file
    // before the tutorial file.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              dataFile() + ": levelUnlimited, bestScoreEndless unreadable, so they start from the default\n" +
                      dataFile() + ": bestScoreZumbla, isSoundOn, isMusicOn missing, so they start from the default\n" +
                      tutorialFile() +
                      ": hasShowTutorial, hasShowEndless, hasShowZumbla missing, so they start from the default\n");
    EXPECT_EQ(GameStatic::dataSpec->levelUnlimited, 1);
    EXPECT_EQ(GameStatic::dataSpec->levelClassic, 3);
}

}  // namespace
