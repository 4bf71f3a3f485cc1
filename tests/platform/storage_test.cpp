// Whole-file storage: reads, atomic writes, and what a failed write leaves behind.
#include "platform/storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/devfs.h"
#include "tests/platform/TempFolderTest.h"

namespace engine::storage {
namespace {

using StorageTest = TempFolderTest;

TEST_F(StorageTest, AWrittenFileReadsBackExactlyAndReplacesTheOldText) {
    const std::string save = path("DataSpec.json");
    ASSERT_TRUE(writeAllText(save, "first, and longer than the second"));
    ASSERT_TRUE(writeAllText(save, std::string("second\0binary", 13)));

    EXPECT_TRUE(fileExists(save));
    EXPECT_EQ(readAllText(save), std::string("second\0binary", 13));
    EXPECT_EQ(devfs::listFolder(folder()), (std::vector<std::string>{"DataSpec.json"}))
            << "no temporary left";
}

TEST_F(StorageTest, MissingFilesAndFoldersAreNotFilesAndReadAsNothing) {
    EXPECT_FALSE(fileExists(path("Tutorial.json")));
    EXPECT_EQ(readAllText(path("Tutorial.json")), std::nullopt);
    EXPECT_FALSE(fileExists(folder()));
    EXPECT_EQ(readAllText(folder()), std::nullopt);
}

// The disk filling up halfway through a save must not cost the player the save they had.
TEST_F(StorageTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporary) {
    const std::string save = path("DataSpec.json");
    ASSERT_TRUE(writeAllText(save, "old save"));

    rlimit normal{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &normal), 0);
    rlimit tiny = normal;
    tiny.rlim_cur = 4;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = writeAllText(save, "a new save much larger than four bytes");
    ::setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readAllText(save), "old save");
    EXPECT_EQ(devfs::listFolder(folder()), (std::vector<std::string>{"DataSpec.json"}));
}

TEST_F(StorageTest, AWriteThatCannotTakeTheTargetsPlaceFailsAndLeavesNoTemporary) {
    std::filesystem::create_directory(path("occupied"));

    EXPECT_FALSE(writeAllText(path("occupied"), "text"));
    EXPECT_TRUE(std::filesystem::is_directory(path("occupied")));
    EXPECT_TRUE(devfs::listFolder(folder()).empty());
    EXPECT_FALSE(writeAllText(path("no-such-folder/file.json"), "text"));
}

TEST_F(StorageTest, SettingTheDataFolderCreatesIt) {
    const std::string nested = path("a/b");
    EXPECT_TRUE(setDataFolder(nested));
    EXPECT_EQ(dataFolder(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

}  // namespace
}  // namespace engine::storage
