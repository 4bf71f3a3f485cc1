// What the game says to a player who cannot see the screen: its sentences with their values, the
// names of numbered pictures, and the words for each kind of focus target the kit builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/board/scene/ButtonMatch3Script.h"
#include "game/state/AudioButtonScript.h"
#include "game/ui/KeyboardPlay.h"
#include "game/ui/Kit.h"
#include "game/ui/PictureNames.h"
#include "game/ui/Spoken.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "tests/FreshProcess.h"
#include "tests/platform/TempFolderTest.h"

namespace {

using game::ui::Spoken;

// Checks three steps that turn the game's state into words: filling a sentence's values, finding a
// picture's name from a list in its folder, and choosing what a focus target says. The picture
// tests write their own short list in a temporary folder, so the expected names don't depend on
// the packaged ones. The target tests build kit widgets on an engine with no scene loaded and read
// the words back. The last test joins the two: a tile's words come through its picture to the
// folder's list.
TEST(SpokenSentences, TheValuesStandInTheirPlaces) {
    EXPECT_EQ(game::ui::sentence(Spoken::LevelOpened, {"Classic", "7"}), "Classic, level 7");
    EXPECT_EQ(game::ui::sentence(Spoken::Tray, {"lion, lion, zebra"}), "Tray: lion, lion, zebra.");
    EXPECT_EQ(game::ui::sentence(Spoken::Won), "Level complete!");
    // Places count from zero: "Hard" fills the first, and the second has no value, so its mark
    // stays in the text as it is.
    EXPECT_EQ(game::ui::sentence(Spoken::LevelOpened, {"Hard"}), "Hard, level {1}") << "a value not given";
}

class PictureNames : public engine::TempFolderTest, protected test::FreshProcess {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // An output stream does not create folders, so without this the list would silently not be
        // written.
        std::filesystem::create_directories(path("Animal"));
        // The stream is a temporary, closed at the end of the statement, so the list is complete
        // before it is looked up. Its lines count from zero: 0 is "ant", 2 is empty, 3 is "camel".
        std::ofstream(path("Animal/names.txt")) << "ant\nbaby chick\n\ncamel\n";
        useFolders(folder());
    }
    static std::string nameOf(const std::string& picture) {
        return game::ui::pictureName(
                std::make_shared<const engine::SpriteAsset>(engine::SpriteAsset{picture, ""}));
    }
};

TEST_F(PictureNames, ANumberedPictureIsNamedByItsLineOfTheFoldersNames) {
    EXPECT_EQ(nameOf("Animal/0"), "ant");
    EXPECT_EQ(nameOf("Animal/1"), "baby chick");
    // The empty line keeps its number; were it skipped, "camel" would be 2.
    EXPECT_EQ(nameOf("Animal/3"), "camel");
}

TEST_F(PictureNames, APictureWithoutANameIsSaidByItsNumber) {
    EXPECT_EQ(nameOf("Animal/2"), "picture 2") << "an empty line";
    EXPECT_EQ(nameOf("Animal/40"), "picture 40") << "past the list";
    // The number is the last part of the path, 3, and not the digits in the folder's name.
    EXPECT_EQ(nameOf("SpriteRoadMap/00_Japan/3"), "picture 3") << "a folder without names";
}

// The kit's targets on a bare engine, said as the focus says them.
class TargetWords : public testing::Test, protected test::FreshProcess {
protected:
    engine::Engine engine;
    static std::string wordsOf(const engine::Object& target) {
        return game::ui::targetWords(&target, target.name());
    }
};

TEST_F(TargetWords, AButtonShowingWordsSaysThemOnce) {
    using namespace game::ui;
    EXPECT_EQ(wordsOf(pillButton("clickButtonContinue", nullptr, {}, "Green", "UI/iconPlay", "Continue")
                              .object()),
              "Continue");
    EXPECT_EQ(wordsOf(pillButton("OpenGameWithMode", nullptr, {}, "Green", "UI/iconNext", "Next").object()),
              "Next")
            << "its own words, not the table's";
    // The button's two texts are separate children, said in the order they were added with a comma
    // between.
    engine::Object& mode = button("OpenGameClassic", nullptr, {}, "UI/buttonGreen", {4, 2}).object();
    shadowedTitle(&mode, {0, 0.3f}, "Classic", 0.6f, {0, 0, 0, 0.5f});
    label("textLevelClassic", &mode, {0, -0.3f}, "Level 12", 0.4f);
    EXPECT_EQ(wordsOf(mode), "Classic, Level 12") << "a shadowed title said once";
}

TEST_F(TargetWords, AnIconButtonSaysItsWordsFromTheTableThenItsShownPartsAndNumbers) {
    using namespace game::ui;
    EXPECT_EQ(wordsOf(roundButton("clickButtonPause", nullptr, {}, "Blue", "UI/iconPause").object()),
              "Pause");
    auto& sound = soundSwitch(nullptr, {});
    // Hidden parts are not said, so hiding the "off" part leaves "on" as the state.
    sound.soundOff->setActive(false);
    EXPECT_EQ(wordsOf(sound.object()), "Sound, on");
    auto& match = booster<game::ButtonMatch3Script>("ButtonMatch3Script", nullptr, {}, "Purple",
                                                    "UI/iconAutoMatch");
    match.textNumber->text = "5";
    EXPECT_EQ(wordsOf(match.object()), "Auto-match, 5");
    EXPECT_EQ(wordsOf(roundButton("Mystery", nullptr, {}, "Blue", "UI/iconPause").object()), "Mystery")
            << "a name the table does not know is said as it is";
}

TEST_F(TargetWords, AnAdvertsButtonSaysItsWordsFromTheTable) {
    // With no object to read, the name alone has to give the words.
    EXPECT_EQ(game::ui::targetWords(nullptr, "AdvertClose"), "Close the advert");
}

TEST_F(PictureNames, ATileSaysItsAnimal) {
    // Lookups go to the temporary folder, which holds only the list so far, so the picture is
    // copied there for the tile to show.
    std::filesystem::copy_file(std::string(TS_RESOURCES_DIR) + "/Animal/3.png", path("Animal/3.png"));
    engine::Engine engine;
    engine::Object& tile = game::ui::button("5_1_6", nullptr, {}, "", {1, 1}).object();
    game::ui::picture("spriteAnimal", &tile, {}, "Animal/3", {0.8f, 0.8f});
    EXPECT_EQ(game::ui::targetWords(&tile, tile.name()), "camel");
}

}  // namespace
