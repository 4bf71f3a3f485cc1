// Two windows of the game on one data folder: this process, and another one forked from it that
// loads the saves afresh, plays and saves while this one is open. Whatever order they save in,
// neither loses what the other saved.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <vector>

#include "game/state/GameStatic.h"
#include "game/state/RecordsFile.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/state/RecordsPrinter.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;
using game::Records;

// These tests play two or more windows as real processes that share only the data folder. A forked
// child resets its state, loads the saves, changes GameStatic, saves, and reports through its exit
// code; the parent waits for it and then compares the files with what should be left. The table
// rows run one after the other, with the parent saving from memory loaded before the child's save.
// The last test lets several children save at the same time.
class TwoWindowsTest : public test::StateTest {
protected:
    std::string recordsFile() const { return data() + "/Records.json"; }

    // Another window: a process that starts, loads the saves, plays and saves, and ends.
    pid_t startOtherWindow(const std::function<void()>& play) {
        // The child starts with a copy of this process's memory, so it resets the shared state and
        // opens the scene again to load from the files as a new window would.
        const pid_t child = ::fork();
        if (child == 0) {
            test::resetProcessState();
            useFolders(resources(), data());
            openScene(test::probeScene);
            // The child leaves through _exit right after this, so it never returns into the copied
            // test run or tears down the fixture; its failures reach the parent only as exit code
            // 1.
            play();
            ::_exit(testing::Test::HasFailure() ? 1 : 0);
        }
        return child;
    }
    // Returns void because ASSERT_ macros need it. A failed assertion leaves this function only,
    // so a caller's loop still collects the other children.
    static void waitFor(pid_t child) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // WIFEXITED is false for a child ended by a signal, so a crash counts as a failure as
        // well.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other window failed";
    }
    // Returns once the child has ended, so its save is on disk before this window goes on.
    void playInOtherWindow(const std::function<void()>& play) { waitFor(startOtherWindow(play)); }

    // Reads the file and not GameStatic, starting from default records, so a test can check disk
    // and memory separately.
    Records storedRecords() const {
        Records records;
        game::readRecords(readFile(recordsFile()), records);
        return records;
    }
};

// One row of play. What other changes stays in the child's memory, so this process can learn of it
// only through the files.
struct Windows {
    const char* what;
    std::function<void()> other;  // plays after this window loaded, and saves
    std::function<void()> mine;   // then this window plays and saves
    nlohmann::json progress;      // members of DataSpec.json at the end
    std::function<void(Records&)> records;  // what Records.json holds at the end, made from the defaults
};

std::ostream& operator<<(std::ostream& out, const Windows& row) {
    return out << row.what;
}

class TwoWindows : public TwoWindowsTest, public testing::WithParamInterface<Windows> {};

TEST_P(TwoWindows, NeitherWindowLosesWhatTheOtherSaved) {
    const Windows& row = GetParam();
    openScene(test::probeScene);
    // Stores the records before the fork, so both windows start from the same file.
    GameStatic::saveRecords();

    playInOtherWindow(row.other);
    // This window's memory dates from before the other's save, so its own save has to bring the
    // two together.
    row.mine();

    EXPECT_TRUE(test::holdsMembers(readFile(dataFile()), row.progress));
    // Starts from the defaults, so a record the row does not name must still have its default
    // value.
    Records expected;
    row.records(expected);
    EXPECT_EQ(storedRecords(), expected);
    EXPECT_EQ(*GameStatic::records, expected) << "memory takes the merge";
}

INSTANTIATE_TEST_SUITE_P(
        Rows, TwoWindows,
        testing::Values(
                Windows{"the other wins a level, then this one turns the sound off",
                        [] {
                            GameStatic::dataSpec->levelClassic = 2;
                            GameStatic::saveData();
                        },
                        [] {
                            GameStatic::dataSpec->isSoundOn = false;
                            GameStatic::saveData();
                        },
                        {{"levelClassic", 2}, {"isSoundOn", false}},
                        [](Records&) {}},
                Windows{"both win: the higher level stands",
                        [] {
                            GameStatic::dataSpec->levelTravel = 6;
                            GameStatic::saveData();
                        },
                        [] {
                            // The lower level is saved last, yet 6 has to stay in the file, while
                            // the new best score of 12 from the same save is kept.
                            GameStatic::dataSpec->levelTravel = 3;
                            GameStatic::dataSpec->bestScoreZumbla = 12;
                            GameStatic::saveData();
                        },
                        {{"levelTravel", 6}, {"bestScoreZumbla", 12}},
                        [](Records&) {}},
                Windows{"the other turns the music off and this one plays on",
                        [] {
                            GameStatic::dataSpec->isMusicOn = false;
                            GameStatic::saveData();
                        },
                        [] {
                            // This window never touched the music, so the older value in its
                            // memory must not undo the other's switch.
                            GameStatic::dataSpec->levelUnlimited = 4;
                            GameStatic::saveData();
                        },
                        {{"levelUnlimited", 4}, {"isMusicOn", false}},
                        [](Records&) {}},
                Windows{"both count games: the file adds up both",
                        [] {
                            GameStatic::records->classic.played += 2;
                            GameStatic::records->classic.won += 2;
                            GameStatic::records->classic.stars[1] = 2;
                            GameStatic::saveRecords();
                        },
                        [] {
                            // Counts add up, 2 + 1 = 3 games played, but stars keep the better
                            // result: 2 and 3 give 3, not 5.
                            GameStatic::records->classic.played += 1;
                            GameStatic::records->classic.stars[1] = 3;
                            GameStatic::records->endless.played += 1;
                            GameStatic::saveRecords();
                        },
                        nlohmann::json::object(),
                        [](Records& r) {
                            r.classic.played = 3;
                            r.classic.won = 2;
                            r.classic.stars[1] = 3;
                            r.endless.played = 1;
                        }},
                Windows{"the other changes a setting, this one another",
                        [] {
                            GameStatic::records->settings.language = "ja";
                            GameStatic::saveRecords();
                        },
                        [] {
                            // Settings merge one by one: this window still holds the old language,
                            // and saving showUndo must not write it back over "ja".
                            GameStatic::records->settings.showUndo = false;
                            GameStatic::saveRecords();
                        },
                        nlohmann::json::object(),
                        [](Records& r) {
                            r.settings.language = "ja";
                            r.settings.showUndo = false;
                        }}),
        test::rowName);

// Windows saving at the same instant take turns at the folder's lock: no count is lost between one's
// reading and its writing.
TEST_F(TwoWindowsTest, WindowsSavingAtOnceLoseNoCount) {
    openScene(test::probeScene);
    GameStatic::saveRecords();
    constexpr int windows = 4;
    constexpr int savesEach = 40;
    std::vector<pid_t> children;
    for (int window = 0; window < windows; ++window)
        children.push_back(startOtherWindow([] {
            for (int save = 0; save < savesEach; ++save) {
                // Each child counts in its own memory, so the counts of the others can meet its
                // own only in the file.
                ++GameStatic::records->classic.hints;
                GameStatic::saveRecords();
            }
        }));
    // Waiting begins after all children are started, so their saves can overlap. The order of
    // waiting does not matter, as an ended child stays available to waitpid until it is collected.
    for (const pid_t child : children)
        waitFor(child);
    // 4 windows with 40 saves each make 160. A save that wrote over another's without having read
    // it would leave fewer.
    EXPECT_EQ(storedRecords().classic.hints, windows * savesEach);
}

}  // namespace
