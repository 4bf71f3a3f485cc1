// Numbering an icon folder: every file moved to its position's number with its bytes kept, and a
// taken name stopping the run without losing a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/devfs.h"
#include "tests/TableNames.h"
#include "tests/platform/TempFolderTest.h"
#include "tools/editor/DevProject.h"
#include "tools/editor/EditorLog.h"
#include "tools/editor/RenameFile.h"

namespace {

using Files = std::map<std::string, std::string>;  // name → bytes

// Gives each test a temporary folder as its icon folder. A test writes files there, runs
// renameToIcon, then compares the whole folder and the log's lines with what it expects.
class RenameToIcon : public engine::TempFolderTest {
protected:
    // The base sets up first because folder() is needed right after. The icon folder and the log
    // are reached through static calls and outlast a test, so both are set anew and lines left by
    // an earlier test are cleared.
    void SetUp() override {
        engine::TempFolderTest::SetUp();
        game::editor::DevProject::setIconFolder(folder());
        game::editor::log::setStream(silent_);
        game::editor::log::clear();
    }

    // Binary mode on both sides keeps the bytes as given, so a difference found later comes from
    // the renaming and not from line-end conversion.
    void write(const Files& files) {
        for (const auto& [name, bytes] : files)
            std::ofstream(path(name), std::ios::binary) << bytes;
    }

    // Returns the folder as name → bytes, so one comparison catches a lost file, an extra one, a
    // wrong name and swapped contents alike.
    Files read() const {
        Files files;
        for (const std::string& name : engine::devfs::listFolder(folder())) {
            std::ifstream stream(path(name), std::ios::binary);
            std::ostringstream bytes;
            bytes << stream.rdbuf();
            files[name] = bytes.str();
        }
        return files;
    }

    // Takes what the log prints, keeping it out of the test output; the checks read log::lines()
    // instead.
    std::ostringstream silent_;
};

TEST_F(RenameToIcon, EachFileTakesItsPositionsNumberAndKeepsItsBytes) {
    // Each file has its own bytes, so two pictures that changed places would show. The escape ends
    // at the P, which is no hex digit.
    write({{"a.png", "\x89PNG first"}, {"b.png", "\x89PNG second"}, {"c.png", "\x89PNG third"}});
    game::editor::RenameFile::renameToIcon();
    EXPECT_EQ(read(),
              (Files{{"0.png", "\x89PNG first"}, {"1.png", "\x89PNG second"}, {"2.png", "\x89PNG third"}}));
    EXPECT_EQ(game::editor::log::lines(), (std::vector<std::string>{"To number icon successfully"}));
}

TEST_F(RenameToIcon, ATakenNameStopsTheRunNamingBothFilesAndLosesNothing) {
    // Listed 00.png, 01.png, 1.png: the second file's new name belongs to the third.
    write({{"00.png", "zero"}, {"01.png", "one"}, {"1.png", "kept"}});
    game::editor::RenameFile::renameToIcon();
    // Moves made before the stop are kept: 00.png is already 0.png. The other two keep both name
    // and bytes, as the run goes no further.
    EXPECT_EQ(read(), (Files{{"0.png", "zero"}, {"01.png", "one"}, {"1.png", "kept"}}));
    EXPECT_EQ(game::editor::log::lines(),
              (std::vector<std::string>{"Stopped: 01.png not renamed to 1.png, which already exists"}));
}

TEST_F(RenameToIcon, AFileAlreadyUnderItsNumberStaysAndTheRunGoesOn) {
    // 0.png is first in the list and its new name is the one it has. That does not count as a
    // taken name, so icon.png still becomes 1.png.
    write({{"0.png", "zero"}, {"icon.png", "one"}});
    game::editor::RenameFile::renameToIcon();
    EXPECT_EQ(read(), (Files{{"0.png", "zero"}, {"1.png", "one"}}));
    EXPECT_EQ(game::editor::log::lines(), (std::vector<std::string>{"To number icon successfully"}));
}

TEST_F(RenameToIcon, AMissingFolderIsReportedNotNumbered) {
    // Replaces the folder chosen in SetUp with one that was never created. The only line expected
    // is the error, so no success is logged after it.
    game::editor::DevProject::setIconFolder(path("NewFolder"));
    game::editor::RenameFile::renameToIcon();
    EXPECT_EQ(game::editor::log::lines(),
              (std::vector<std::string>{"Cannot read the icon folder " + path("NewFolder")}));
}

// Only the pictures are numbered, in the order their names' numbers give; every other file stays.
struct IconFolder {
    const char* what;
    Files before;
    Files after;
};

// Lets the test framework print a row by its label instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const IconFolder& row) {
    return out << row.what;
}

class IconFolders : public RenameToIcon, public testing::WithParamInterface<IconFolder> {};

TEST_P(IconFolders, ThePicturesAreNumberedInTheirNamesOrderAndNothingElseMoves) {
    write(GetParam().before);
    game::editor::RenameFile::renameToIcon();
    // Comparing the whole folder checks the new numbers and the untouched files together.
    EXPECT_EQ(read(), GetParam().after);
    EXPECT_EQ(game::editor::log::lines(), (std::vector<std::string>{"To number icon successfully"}));
}

// In the first row the other files take no position, so cat.png gets 0. In the second, plain text
// order would put icon10 before icon2, but by number the order is 1, 2, 10, giving 0, 1 and 2. In
// the third, a.Png and b.PNG count as pictures and come out with a lower-case extension, while
// c.jpg is left alone.
INSTANTIATE_TEST_SUITE_P(
        Folders, IconFolders,
        testing::Values(
                IconFolder{"OtherFilesStay",
                           {{".gitkeep", ""}, {"README.txt", "read"}, {"notes.md", "n"}, {"cat.png", "c"}},
                           {{".gitkeep", ""}, {"README.txt", "read"}, {"notes.md", "n"}, {"0.png", "c"}}},
                IconFolder{"NumbersInNamesCountAsNumbers",
                           {{"icon10.png", "ten"}, {"icon2.png", "two"}, {"icon1.png", "one"}},
                           {{"0.png", "one"}, {"1.png", "two"}, {"2.png", "ten"}}},
                IconFolder{"TheExtensionInAnyCase",
                           {{"b.PNG", "b"}, {"a.Png", "a"}, {"c.jpg", "c"}},
                           {{"0.png", "a"}, {"1.png", "b"}, {"c.jpg", "c"}}}),
        test::rowName);

}  // namespace
