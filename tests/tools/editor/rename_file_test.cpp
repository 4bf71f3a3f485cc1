// Numbering an icon folder: every file moved to its position's number with its bytes kept, and a
// taken name stopping the run without losing a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/devfs.h"
#include "tests/platform/TempFolderTest.h"
#include "tools/editor/DevProject.h"
#include "tools/editor/EditorLog.h"
#include "tools/editor/RenameFile.h"

namespace {

using Files = std::map<std::string, std::string>;  // name → bytes

// Works on real files in a temporary folder that is itself the icon folder. Tests lay out names
// and bytes with write(), run the tool, and compare the whole folder through read(), so a lost,
// added or altered file fails the comparison.
class RenameToIcon : public engine::TempFolderTest {
protected:
    void SetUp() override {
        engine::TempFolderTest::SetUp();
        game::editor::DevProject::setIconFolder(folder());
        game::editor::log::setStream(silent_);
        game::editor::log::clear();
    }

    // Binary mode keeps the bytes exact on platforms that translate line ends in text mode.
    void write(const Files& files) {
        for (const auto& [name, bytes] : files)
            std::ofstream(path(name), std::ios::binary) << bytes;
    }

    // Takes the names from the folder listing and not from what was written, so leftovers under
    // old names appear in the result too.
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

    std::ostringstream silent_;
};

TEST_F(RenameToIcon, EachFileTakesItsPositionsNumberAndKeepsItsBytes) {
    // The space after \xd8 matters: a hex escape takes in every hex digit that follows, so the f
    // of "first" would become part of it.
    write({{"a.jpg", "\xff\xd8 first"}, {"b.jpg", "\xff\xd8 second"}, {"c.jpg", "\xff\xd8 third"}});
    game::editor::RenameFile::renameToIcon();
    EXPECT_EQ(
            read(),
            (Files{{"0.png", "\xff\xd8 first"}, {"1.png", "\xff\xd8 second"}, {"2.png", "\xff\xd8 third"}}));
    EXPECT_EQ(game::editor::log::lines(), (std::vector<std::string>{"To number icon successfully"}));
}

// 00.jpg has already become 0.png when the run stops, and that rename is not undone. 01.jpg keeps
// its old name, 1.png is not moved on to 2.png, and no success line is written.
TEST_F(RenameToIcon, ATakenNameStopsTheRunNamingBothFilesAndLosesNothing) {
    // Listed 00.jpg, 01.jpg, 1.png: the second file's new name belongs to the third.
    write({{"00.jpg", "zero"}, {"01.jpg", "one"}, {"1.png", "kept"}});
    game::editor::RenameFile::renameToIcon();
    EXPECT_EQ(read(), (Files{{"0.png", "zero"}, {"01.jpg", "one"}, {"1.png", "kept"}}));
    EXPECT_EQ(game::editor::log::lines(),
              (std::vector<std::string>{"Stopped: 01.jpg not renamed to 1.png, which already exists"}));
}

// 0.png is listed first and its new name is its own, which must not count as taken. icon.jpg at
// position 1 then becomes 1.png.
TEST_F(RenameToIcon, AFileAlreadyUnderItsNumberStaysAndTheRunGoesOn) {
    write({{"0.png", "zero"}, {"icon.jpg", "one"}});
    game::editor::RenameFile::renameToIcon();
    EXPECT_EQ(read(), (Files{{"0.png", "zero"}, {"1.png", "one"}}));
    EXPECT_EQ(game::editor::log::lines(), (std::vector<std::string>{"To number icon successfully"}));
}

TEST_F(RenameToIcon, AMissingFolderIsReportedNotNumbered) {
    // Replaces the folder chosen in SetUp with one that is not created, so the tool has nothing to
    // list.
    game::editor::DevProject::setIconFolder(path("NewFolder"));
    game::editor::RenameFile::renameToIcon();
    EXPECT_EQ(game::editor::log::lines(),
              (std::vector<std::string>{"Cannot read the icon folder " + path("NewFolder")}));
}

}  // namespace
