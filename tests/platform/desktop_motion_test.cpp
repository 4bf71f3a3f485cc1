// The desktop's wish for less motion read from GTK's settings file: the key's values, its group,
// comments, and where the file is looked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/sdl/DesktopMotion.h"
#include "tests/TableNames.h"
#include "tests/platform/TempFolderTest.h"

namespace {

// One row of the table: `ini` is the whole text of a settings file, handed to animationsOffIn as
// it stands, and `off` is the answer expected of it.
struct SettingsText {
    const char* name;
    const char* ini;
    bool off;
};

// GoogleTest prints a failing row through this operator; without it the message would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const SettingsText& row) {
    return out << row.name;
}

class GtkAnimations : public testing::TestWithParam<SettingsText> {};

TEST_P(GtkAnimations, TurnedOffOnlyByFalseOrZeroUnderSettings) {
    EXPECT_EQ(engine::sdl::animationsOffIn(GetParam().ini), GetParam().off);
}

// The rows expecting false differ from a match in one respect each. In "InAnotherGroup" the key
// stands before [Settings] opens, so the group in force at the key's own line decides.
// "ALongerKey" begins with the right key, so comparing a prefix would wrongly give true.
INSTANTIATE_TEST_SUITE_P(
        Texts, GtkAnimations,
        testing::Values(
                SettingsText{"False", "[Settings]\ngtk-enable-animations=false\n", true},
                SettingsText{"ZeroWithSpacesAndCarriageReturns",
                             "[Settings]\r\ngtk-theme-name = Adwaita\r\n  gtk-enable-animations = 0 \r\n",
                             true},
                SettingsText{"True", "[Settings]\ngtk-enable-animations=true\n", false},
                SettingsText{"Missing", "[Settings]\ngtk-theme-name=Adwaita\n", false},
                SettingsText{"CommentedOut", "[Settings]\n# gtk-enable-animations=false\n", false},
                SettingsText{"InAnotherGroup", "[Other]\ngtk-enable-animations=false\n[Settings]\n", false},
                SettingsText{"ALongerKey", "[Settings]\ngtk-enable-animations-x=false\n", false},
                SettingsText{"Empty", "", false}),
        test::rowName);

// XDG_CONFIG_HOME points at a folder of the test's own.
class GtkSettingsFile : public engine::TempFolderTest {
protected:
    // The base goes first because its folder is what the variable is then pointed at.
    void SetUp() override {
        TempFolderTest::SetUp();
        const char* config = std::getenv("XDG_CONFIG_HOME");
        // The value is copied into a string, as the pointer from getenv may not outlive the setenv
        // below. An empty optional means the variable was unset, which is kept apart from set but
        // empty.
        oldConfig = config ? std::optional<std::string>(config) : std::nullopt;
        setenv("XDG_CONFIG_HOME", folder().c_str(), 1);
    }
    void TearDown() override {
        if (oldConfig)
            setenv("XDG_CONFIG_HOME", oldConfig->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        // The base ends last, when the variable has stopped naming its folder.
        TempFolderTest::TearDown();
    }
    std::optional<std::string> oldConfig;
};

TEST_F(GtkSettingsFile, IsReadFromTheConfigFolderAndAsksNothingWhenMissing) {
    EXPECT_FALSE(engine::sdl::desktopAsksForLessMotion()) << "no file";
    std::filesystem::create_directories(path("gtk-3.0"));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the next line reads the file. It would not create the gtk-3.0 folder itself.
    std::ofstream(path("gtk-3.0/settings.ini")) << "[Settings]\ngtk-enable-animations=false\n";
    // The same question was answered with false a moment ago in this process, so the answer has to
    // follow the file and not be remembered from the first call.
    EXPECT_TRUE(engine::sdl::desktopAsksForLessMotion());
}

}  // namespace
