// The developer file system: writing, listing, and moves that never overwrite.
#include "platform/devfs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage.h"
#include "tests/platform/TempFolderTest.h"

namespace engine::devfs {
namespace {

using DevfsTest = TempFolderTest;

// Writes small text files into a temporary folder, then checks them through listFolder and
// storage::readAllText. The move tests look at the files as well as at moveFile's result, so a
// move that gives the right answer but copies, loses or replaces a file still fails.
TEST_F(DevfsTest, AFolderListsItsFileNamesSortedWithoutSubfolders) {
    for (const char* name : {"10.json", "2.json", "1.json", "b.txt"}) {
        ASSERT_TRUE(writeText(path(name), name));
    }
    std::filesystem::create_directory(path("Sub"));

    // Names sort as text, not as numbers: "10.json" comes before "2.json" because '1' is less than
    // '2'.
    EXPECT_EQ(listFolder(folder()), (std::vector<std::string>{"1.json", "10.json", "2.json", "b.txt"}));
    EXPECT_EQ(storage::readAllText(path("2.json")), "2.json");
    EXPECT_TRUE(listFolder(path("missing")).empty());
}

TEST_F(DevfsTest, AMoveToAFreeNameMovesTheFile) {
    ASSERT_TRUE(writeText(path("7.json"), "level seven"));

    EXPECT_TRUE(moveFile(path("7.json"), path("8.json")));
    EXPECT_EQ(listFolder(folder()), (std::vector<std::string>{"8.json"}));
    EXPECT_EQ(storage::readAllText(path("8.json")), "level seven");
}

TEST_F(DevfsTest, AMoveOntoAnExistingFileFailsAndLeavesBothFiles) {
    ASSERT_TRUE(writeText(path("7.json"), "level seven"));
    ASSERT_TRUE(writeText(path("8.json"), "level eight"));

    EXPECT_FALSE(moveFile(path("7.json"), path("8.json")));
    EXPECT_EQ(storage::readAllText(path("7.json")), "level seven");
    EXPECT_EQ(storage::readAllText(path("8.json")), "level eight");
    // A missing source also gives false, even though the target name is free.
    EXPECT_FALSE(moveFile(path("missing.json"), path("9.json")));
}

}  // namespace
}  // namespace engine::devfs
