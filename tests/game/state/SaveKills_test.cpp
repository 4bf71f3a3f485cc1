// The game saving its three files in a loop, killed at random moments: after every kill each file
// reads whole and agrees with itself, and the next opening of the folder leaves no temporary behind.
// TS_KILLS=5000 runs it that many times instead of 50.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "game/state/GameStatic.h"
#include "platform/devfs.h"
#include "game/state/RecordsFile.h"
#include "platform/json.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;

int killCount() {
    const char* asked = std::getenv("TS_KILLS");
    return asked ? std::atoi(asked) : 50;
}

// Each pass writes one number into all three levels and into three counts of the records, and its
// parity into the tutorial flag, so a file that mixed two saves would show it.
[[noreturn]] void saveUntilKilled() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (std::int32_t pass = 1; std::chrono::steady_clock::now() < deadline; ++pass) {
        GameStatic::dataSpec->levelClassic = GameStatic::dataSpec->levelTravel =
                GameStatic::dataSpec->levelUnlimited = pass;
        GameStatic::saveData();
        GameStatic::tutorialSpec->hasShowTutorial = pass % 2 == 1;
        GameStatic::saveTutorial();
        GameStatic::records->classic.played = GameStatic::records->endless.played =
                GameStatic::records->zumbla.tilesMatched = pass;
        GameStatic::saveRecords();
    }
    ::_exit(1);
}

class SaveKills : public test::StateTest {
protected:
    void expectWholeFiles() {
        game::DataSpec saved;
        const auto dataText = engine::storage::readAllText(dataFile());
        ASSERT_TRUE(dataText) << "the data file is gone";
        EXPECT_TRUE(engine::json::read(*dataText, saved).ok()) << *dataText;
        EXPECT_TRUE(saved.levelClassic == saved.levelTravel && saved.levelTravel == saved.levelUnlimited)
                << *dataText;
        game::TutorialSpec tutorial;
        const auto tutorialText = engine::storage::readAllText(tutorialFile());
        ASSERT_TRUE(tutorialText) << "the tutorial file is gone";
        EXPECT_TRUE(engine::json::read(*tutorialText, tutorial).ok()) << *tutorialText;
        game::Records records;
        const auto recordsText = engine::storage::readAllText(data() + "/Records.json");
        ASSERT_TRUE(recordsText) << "the records file is gone";
        const engine::json::ReadReport report = game::readRecords(*recordsText, records);
        EXPECT_TRUE(report.isObject && report.mistyped.empty()) << *recordsText;
        EXPECT_TRUE(records.classic.played == records.endless.played &&
                    records.endless.played == records.zumbla.tilesMatched)
                << *recordsText;
    }
};

TEST_F(SaveKills, EveryKillLeavesEveryFileWholeAndTheNextStartNoTemporary) {
    openScene(test::probeScene);
    GameStatic::saveRecords();  // the records file is made by its first save
    const std::vector<std::string> saves = {"DataSpec.json", "Records.json", "Tutorial.json"};
    ASSERT_EQ(engine::devfs::listFolder(data()), saves);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int killedMidSave = 0;

    for (int kill = 0; kill < killCount(); ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            saveUntilKilled();
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended before it was killed";

        expectWholeFiles();
        killedMidSave += engine::devfs::listFolder(data()) != saves ? 1 : 0;
        engine::storage::setDataFolder(data());
        ASSERT_EQ(engine::devfs::listFolder(data()), saves) << "after kill " << kill;
    }
    EXPECT_GT(killedMidSave, 0) << "no kill landed inside a save, so none tested one";
    RecordProperty("killedMidSave", killedMidSave);
}

}  // namespace
