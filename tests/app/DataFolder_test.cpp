// Where the desktop program keeps the saves: the XDG data folder, never the folder it was started
// from; without one it plays on and saves nothing.
#include "app/DataFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveNotices.h"
#include "platform/storage.h"
#include "platform/toast.h"
#include "tests/TableNames.h"
#include "tests/platform/TempFolderTest.h"

namespace {

// Sets a variable, or unsets it for nothing, and puts it back as it was when the scope ends.
class Variable {
public:
    // The old text is copied before the change, because getenv returns a pointer into the
    // environment that setenv may overwrite. A null `value` unsets the variable, while an empty
    // string leaves it set but empty; the table below needs both cases.
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name))
            before_ = before;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was empty comes back empty, and one that was not set is unset again. This
    // also runs when a failed assertion leaves the test early.
    ~Variable() { before_ ? ::setenv(name_, before_->c_str(), 1) : ::unsetenv(name_); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> before_;
};

struct Environment {
    const char* what;
    const char* dataHome;  // XDG_DATA_HOME, or unset for nullptr
    const char* home;
    std::optional<std::string> folder;
};

std::ostream& operator<<(std::ostream& out, const Environment& row) {
    return out << row.what;
}

class PerUserFolders : public testing::TestWithParam<Environment> {};

TEST_P(PerUserFolders, TheXdgDataFolderOrNone) {
    const Environment& row = GetParam();
    // These need names: an unnamed temporary would put its variable back at the end of its own
    // statement, before the folder is asked for.
    const Variable dataHome("XDG_DATA_HOME", row.dataHome);
    const Variable home("HOME", row.home);
    EXPECT_EQ(app::perUserDataFolder(), row.folder);
}

// XDG_DATA_HOME takes the game's folder directly, so /data gives /data/TileSafari, while HOME gets
// .local/share in between. An unusable XDG_DATA_HOME falls through to HOME, but after a relative
// HOME nothing is left to try.
INSTANTIATE_TEST_SUITE_P(
        Rows, PerUserFolders,
        testing::Values(Environment{"XDG_DATA_HOME first", "/data", "/home/p", "/data/TileSafari"},
                        Environment{"else HOME", nullptr, "/home/p", "/home/p/.local/share/TileSafari"},
                        Environment{"an empty XDG_DATA_HOME counts as none", "", "/home/p",
                                    "/home/p/.local/share/TileSafari"},
                        Environment{"a relative XDG_DATA_HOME is ignored", "data", "/home/p",
                                    "/home/p/.local/share/TileSafari"},
                        Environment{"neither", nullptr, nullptr, std::nullopt},
                        Environment{"a relative HOME is none", nullptr, "p", std::nullopt}),
        test::rowName);

class NoPerUserFolder : public engine::TempFolderTest {};

TEST_F(NoPerUserFolder, TheGamePlaysWithoutSavingAndWritesNothingWhereItWasStarted) {
    const std::filesystem::path started = std::filesystem::current_path();
    // With the temporary folder as the working folder, a save written to a relative path would
    // land in it and fail the last check.
    std::filesystem::current_path(folder());
    const Variable dataHome("XDG_DATA_HOME", nullptr);
    const Variable home("HOME", nullptr);
    game::GameStatic::resetForTests();

    testing::internal::CaptureStderr();
    const int status = app::run(*app::parseCommandLine({"--headless"}).options);
    const std::string errors = testing::internal::GetCapturedStderr();
    game::GameStatic::saveData();
    // Both answers are taken before the reset so that they tell of this run. The working folder
    // goes back before the checks, since a failed ASSERT_TRUE returns at once.
    const bool refused = engine::storage::savesRefused();
    const std::optional<engine::toast::Shown> notice = engine::toast::current();
    game::GameStatic::resetForTests();
    std::filesystem::current_path(started);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors, "tilesafari: no per-user folder for the saves (neither XDG_DATA_HOME nor HOME names one), "
                      "so progress will not be saved\n");
    EXPECT_TRUE(refused);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, game::noticeOf(game::SaveProblem::NoFolder));
    EXPECT_TRUE(std::filesystem::is_empty(folder())) << "nothing saved beside the game";
}

}  // namespace
