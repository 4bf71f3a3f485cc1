// Saves that fail: a full disk, a read-only disk, a folder where the file goes, a file the game may
// not change, a file it may not read. The player is told once, the log says why at every try, what
// was played stays in memory, and the next save after the fault is gone writes it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "game/state/GameStatic.h"
#include "game/state/SaveNotices.h"
#include "platform/toast.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/state/SaveFaults.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;

class FailedSavesTest : public test::StateTest {
protected:
    // The game wins Classic level 1 and saves; what it logged.
    std::string winAndSave() {
        GameStatic::dataSpec->levelClassic = 2;
        testing::internal::CaptureStderr();
        GameStatic::saveData();
        return testing::internal::GetCapturedStderr();
    }
    static std::optional<std::string> noticeShown() {
        const std::optional<engine::toast::Shown> shown = engine::toast::current();
        engine::toast::advance(60);
        return shown ? std::optional(shown->text) : std::nullopt;
    }
    // Lets a user who is not root reach the data folder and take its place in it.
    void openToEveryone() const {
        std::filesystem::permissions(folder(), std::filesystem::perms::all);
        std::filesystem::permissions(data(), std::filesystem::perms::all);
    }
};

// A fault made in the data folder of a game that has loaded its saves. `mount` runs before the
// game starts and says whether the fault can be made here at all.
struct Fault {
    const char* what;
    std::function<bool(test::MountOver&)> mount;
    std::function<std::shared_ptr<void>(const std::string& file)> make;  // undone when released
    game::SaveProblem notice;
    const char* logged;  // after "FILE: "
};

std::ostream& operator<<(std::ostream& out, const Fault& row) {
    return out << row.what;
}

// A file without its write permission, as a user who does not own it; both undone in turn.
struct Unwritable {
    struct WritableAgain {
        std::string file;
        ~WritableAgain() {
            std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        }
    } again;
    test::AsAnotherUser user;
    explicit Unwritable(std::string file) : again{std::move(file)} {}
};

class SaveFaults : public FailedSavesTest, public testing::WithParamInterface<Fault> {};

TEST_P(SaveFaults, TheFailureIsLoggedAndShownOnceAndTheNextSaveTriesAgain) {
    const Fault& fault = GetParam();
    std::filesystem::create_directories(data());
    test::MountOver mount(data());
    if (!fault.mount(mount))
        GTEST_SKIP() << "this process may not mount a disk of its own (not root)";
    openScene(test::probeScene);
    openToEveryone();
    const std::string saved = readFile(dataFile());
    noticeShown();
    {
        const std::shared_ptr<void> made = fault.make(dataFile());

        EXPECT_EQ(winAndSave(), dataFile() + ": " + fault.logged + "\n");
        EXPECT_EQ(noticeShown(), std::string(game::noticeOf(fault.notice)));
        EXPECT_EQ(GameStatic::dataSpec->levelClassic, 2) << "the progress stays in memory";
        EXPECT_FALSE(winAndSave().empty()) << "every failed save is logged";
        EXPECT_EQ(noticeShown(), std::nullopt) << "but shown only once";
    }
    if (!std::filesystem::is_regular_file(dataFile())) {
        std::filesystem::remove(dataFile());
        ASSERT_TRUE(engine::storage::writeAllText(dataFile(), saved));
    }
    EXPECT_EQ(readFile(dataFile()), saved) << "the file as it was";
    EXPECT_EQ(winAndSave(), "");
    EXPECT_TRUE(test::holdsMembers(readFile(dataFile()), {{"levelClassic", 2}}));
}

INSTANTIATE_TEST_SUITE_P(
        Rows, SaveFaults,
        testing::Values(
                Fault{"a full disk",
                      [](test::MountOver& mount) { return mount.smallDisk(); },
                      [](const std::string& file) {
                          const std::string filler = test::fillDisk(std::filesystem::path(file).parent_path());
                          return std::shared_ptr<void>(nullptr, [filler](void*) { std::filesystem::remove(filler); });
                      },
                      game::SaveProblem::DiskFull,
                      "not saved (No space left on device); the progress stays in memory and the next save tries again"},
                Fault{"a read-only disk",
                      [](test::MountOver&) { return test::ownMountNamespace(); },
                      [](const std::string& file) {
                          auto disk = std::make_shared<test::MountOver>(std::filesystem::path(file).parent_path());
                          EXPECT_TRUE(disk->readOnly());
                          return disk;
                      },
                      game::SaveProblem::ReadOnlyDisk,
                      "not saved (Read-only file system); the progress stays in memory and the next save tries "
                      "again"},
                Fault{"a folder where the file goes",
                      [](test::MountOver&) { return true; },
                      [](const std::string& file) {
                          std::filesystem::remove(file);
                          std::filesystem::create_directories(file + "/inside");
                          return std::shared_ptr<void>(nullptr, [file](void*) { std::filesystem::remove_all(file); });
                      },
                      game::SaveProblem::FolderInTheWay,
                      "cannot be read (Is a directory), so it is left as it is and nothing is saved to it"},
                Fault{"a file the game may not change",
                      [](test::MountOver&) { return true; },
                      [](const std::string& file) {
                          std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                                                     std::filesystem::perms::group_read |
                                                                     std::filesystem::perms::others_read);
                          return std::make_shared<Unwritable>(file);
                      },
                      game::SaveProblem::NotAllowed,
                      "not saved (Permission denied); the progress stays in memory and the next save tries again"}),
        test::rowName);

// A file that exists but cannot be read is never written over: the game plays on from the defaults
// without saving to it, says so, and once it can read the file again merges with what it holds.
TEST_F(FailedSavesTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    std::filesystem::create_directories(data());
    const std::string progress = R"({"levelUnlimited":1,"levelClassic":7,"levelTravel":1,"bestScoreEndless":0,)"
                                 R"("bestScoreZumbla":0,"isSoundOn":false,"isMusicOn":true})";
    ASSERT_TRUE(engine::storage::writeAllText(dataFile(), progress));
    openToEveryone();
    std::filesystem::permissions(dataFile(), std::filesystem::perms::none);
    std::string logged;
    {
        const test::AsAnotherUser user;
        testing::internal::CaptureStderr();
        openScene(test::probeScene);
        logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(GameStatic::dataSpec->levelClassic, 1);
        EXPECT_EQ(noticeShown(), std::string(game::noticeOf(game::SaveProblem::CannotBeOpened)));
        EXPECT_NE(winAndSave(), "");
    }
    EXPECT_EQ(logged, dataFile() + ": cannot be read (Permission denied), so it is left as it is and nothing is "
                                   "saved to it\n");
    EXPECT_EQ(readFile(dataFile()), progress) << "not written over";
    EXPECT_FALSE(std::filesystem::exists(dataFile() + ".unreadable"));

    std::filesystem::permissions(dataFile(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(winAndSave(), "");
    EXPECT_TRUE(test::holdsMembers(readFile(dataFile()), {{"levelClassic", 7}, {"isSoundOn", false}}));
}

}  // namespace
