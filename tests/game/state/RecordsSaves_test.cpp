// The records file beside the two saves of before: it is read at start-up and made by its first save;
// missing, unreadable or damaged, it costs no more than what is damaged and leaves the progress and
// tutorial files exactly as an earlier version wrote them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/state/GameStatic.h"
#include "game/state/PlayRecords.h"
#include "game/state/RecordsFile.h"
#include "tests/game/state/RecordsPrinter.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;

// What the first save of a fresh player's records writes.
constexpr const char* firstRecords =
        R"({"classic":{"played":0,"won":0,"streak":0,"bestStreak":0,"bestSeconds":0.0,"hints":0,"undos":0,)"
        R"("tilesMatched":0,"stars":{}},)"
        R"("travel":{"played":0,"won":0,"streak":0,"bestStreak":0,"bestSeconds":0.0,"hints":0,"undos":0,)"
        R"("tilesMatched":0,"stars":{}},)"
        R"("unlimited":{"played":0,"won":0,"streak":0,"bestStreak":0,"bestSeconds":0.0,"hints":0,"undos":0,)"
        R"("tilesMatched":0,"stars":{}},)"
        R"("dailyGames":{"played":0,"won":0,"streak":0,"bestStreak":0,"bestSeconds":0.0,"hints":0,"undos":0,)"
        R"("tilesMatched":0,"stars":{}},)"
        R"("endless":{"played":0,"tilesMatched":0},"zumbla":{"played":0,"tilesMatched":0},"daily":{},)"
        R"("settings":{"language":"","reducedMotion":"system","showHint":true,"showUndo":true}})";

// The two files as the version before the records writes them, for a player well on the way.
constexpr const char* progressFromBefore =
        R"({"levelUnlimited":4,"levelClassic":57,"levelTravel":9,"bestScoreEndless":42,"bestScoreZumbla":17,)"
        R"("isSoundOn":false,"isMusicOn":true})";
// Holds one of the three flags that tutorialSavedAfter has, so loading it has to fill in the other
// two.
constexpr const char* tutorialFromBefore = R"({"hasShowTutorial":true})";
constexpr const char* tutorialSavedAfter =
        R"({"hasShowTutorial":true,"hasShowEndless":false,"hasShowZumbla":false})";

// The helpers put files in the data folder first and then open the scene, which loads them. A file
// written after startUp() would not be seen by that load.
class RecordsSaves : public test::StateTest {
protected:
    std::string recordsFile() const { return data() + "/Records.json"; }
    void write(const std::string& file, const std::string& text) {
        // The folder may not exist before the first start-up. Creating one that is already there
        // is not an error, so a test can call this for several files.
        std::filesystem::create_directories(data());
        // A failed ASSERT leaves only this helper; the test that called it is marked as failed but
        // runs on.
        ASSERT_TRUE(engine::storage::writeAllText(file, text));
    }
    // Opens the scene with the loader and returns what it logged.
    std::string startUp() {
        // The capture has to begin before the scene opens, or the loader's messages would be
        // missed. Reading the captured text also ends the capture, so each call returns only its
        // own messages.
        testing::internal::CaptureStderr();
        openScene(test::probeScene);
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(RecordsSaves, AFirstRunStartsFromTheDefaultsAndTheFirstSaveMakesTheFile) {
    // A missing file is the normal first run and must log nothing, unlike one that exists but
    // cannot be read.
    EXPECT_EQ(startUp(), "");
    ASSERT_TRUE(GameStatic::records);
    EXPECT_EQ(*GameStatic::records, game::Records{});
    // This has to be checked before saveRecords() below, which creates the file.
    EXPECT_FALSE(std::filesystem::exists(recordsFile())) << "start-up makes only the two files of before";

    GameStatic::saveRecords();
    EXPECT_EQ(readFile(recordsFile()), firstRecords);
}

TEST_F(RecordsSaves, AProgressFileFromBeforeLoadsUnchangedAndStaysAsItWas) {
    write(dataFile(), progressFromBefore);
    write(tutorialFile(), tutorialFromBefore);
    // The log has this single line, so the absent records file and the complete progress file go
    // unmentioned.
    EXPECT_EQ(startUp(), tutorialFile() + ": hasShowEndless, hasShowZumbla missing, so they start from the default\n")
            << "the tutorial file of before lacks only the rules cards' flags";
    EXPECT_EQ(GameStatic::dataSpec->levelClassic, 57);
    EXPECT_EQ(GameStatic::dataSpec->bestScoreZumbla, 17);
    EXPECT_FALSE(GameStatic::dataSpec->isSoundOn);
    EXPECT_EQ(*GameStatic::records, game::Records{});

    // The mode is set before the game starts so that the win is counted under classic, which is
    // checked through classic.won below.
    GameStatic::typeGame = game::TypeGame::Classic;
    GameStatic::startGame();
    // The win goes into the records alone. levelClassic is not moved on by it, which is why the
    // progress file can still be compared with its old text after saveData().
    game::PlayRecords::boardWon(57);
    GameStatic::saveData();
    GameStatic::saveTutorial();

    EXPECT_EQ(readFile(dataFile()), progressFromBefore)
            << "no member more, none less: a downgrade loses nothing";
    EXPECT_EQ(readFile(tutorialFile()), tutorialSavedAfter)
            << "its flag as it was, the rules cards' flags added at their defaults";
    EXPECT_EQ(GameStatic::records->classic.won, 1);
    // The test never calls saveRecords() itself, so the file must have been written by one of the
    // calls above, with the win already in it.
    EXPECT_EQ(readFile(recordsFile()), game::writeRecords(*GameStatic::records));
}

TEST_F(RecordsSaves, AnUnreadableRecordsFileIsKeptAndCostsNothingElse) {
    // The text stops in the middle of a member, so it does not parse at all. Even the played count
    // of 12 before the break is given up.
    const std::string broken = R"({"classic":{"played":12,"won":)";
    write(dataFile(), progressFromBefore);
    write(recordsFile(), broken);
    EXPECT_EQ(startUp(),
              recordsFile() + ": unreadable, so all it holds starts from the defaults; the file is kept as " +
                      recordsFile() + ".unreadable\n");
    EXPECT_EQ(*GameStatic::records, game::Records{});
    EXPECT_EQ(GameStatic::dataSpec->levelClassic, 57);
    // The kept copy holds the same text as the broken file, so nothing the player had is destroyed
    // by the load.
    EXPECT_EQ(readFile(recordsFile() + ".unreadable"), broken);

    // A change from the defaults makes the next save differ from a default one. That save must
    // produce a normal file under the old name and leave the kept copy alone.
    GameStatic::records->endless.played = 1;
    GameStatic::saveRecords();
    EXPECT_EQ(readFile(recordsFile()), game::writeRecords(*GameStatic::records));
    EXPECT_EQ(readFile(recordsFile() + ".unreadable"), broken);
}

TEST_F(RecordsSaves, TheLogNamesTheDamagedPartsAndTheRestIsKept) {
    // Three faults, each with something valid near it: a count given as a string beside a good
    // count, a star key that is no level beside level 3, and a day that does not exist. Most
    // members are simply absent.
    const std::string damaged = R"({"classic":{"played":12,"won":"9","stars":{"3":2,"x":1}},)"
                                R"("daily":{"2026-02-30":{"won":true}},"settings":{"language":"ja"}})";
    write(recordsFile(), damaged);
    // One line names all three faults in file order. The absent members are not named, although
    // they start from their defaults too.
    EXPECT_EQ(startUp(),
              recordsFile() +
                      ": classic.won, classic.stars.x, daily.2026-02-30 unreadable, so they start from "
                      "the default\n");
    EXPECT_EQ(GameStatic::records->classic.played, 12);
    EXPECT_EQ(GameStatic::records->classic.won, 0);
    EXPECT_EQ(GameStatic::records->classic.stars, (std::map<std::int32_t, std::int32_t>{{3, 2}}));
    // The only day in the file was the impossible one, so the map ends up empty.
    EXPECT_TRUE(GameStatic::records->daily.empty());
    EXPECT_EQ(GameStatic::records->settings.language, "ja");
    EXPECT_EQ(readFile(recordsFile()), damaged) << "left alone until a save";
}

}  // namespace
