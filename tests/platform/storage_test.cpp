// Whole-file storage: reads, atomic writes, and what a failed write leaves behind.
#include "platform/storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/devfs.h"
#include "tests/platform/TempFolderTest.h"

namespace engine::storage {
namespace {

using StorageTest = TempFolderTest;

TEST_F(StorageTest, AWrittenFileReadsBackExactlyAndReplacesTheOldText) {
    const std::string save = path("DataSpec.json");
    ASSERT_TRUE(writeAllText(save, "first, and longer than the second"));
    // The length is given because the text holds a zero byte; without it the string would end
    // after "second". Being shorter than the first text, it would also show a leftover tail.
    ASSERT_TRUE(writeAllText(save, std::string("second\0binary", 13)));

    EXPECT_TRUE(fileExists(save));
    EXPECT_EQ(readAllText(save), std::string("second\0binary", 13));
    EXPECT_EQ(devfs::listFolder(folder()), (std::vector<std::string>{"DataSpec.json"}))
            << "no temporary left";
}

TEST_F(StorageTest, MissingFilesAndFoldersAreNotFilesAndReadAsNothing) {
    EXPECT_FALSE(fileExists(path("Tutorial.json")));
    EXPECT_EQ(readAllText(path("Tutorial.json")), std::nullopt);
    // The folder exists, but it is not a file; reading it gives nullopt rather than an empty text.
    EXPECT_FALSE(fileExists(folder()));
    EXPECT_EQ(readAllText(folder()), std::nullopt);
}

// The disk filling up halfway through a save must not cost the player the save they had.
TEST_F(StorageTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporary) {
    const std::string save = path("DataSpec.json");
    ASSERT_TRUE(writeAllText(save, "old save"));

    // A file size limit stands in for the full disk: writing past four bytes fails. Only the soft
    // limit is lowered, so the process may raise it again without privileges.
    rlimit normal{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &normal), 0);
    rlimit tiny = normal;
    tiny.rlim_cur = 4;
    // By default SIGXFSZ ends the process; when it is ignored, the write returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The result is kept and checked later, because an ASSERT that returned here would leave the
    // tiny limit on the whole test process.
    const bool written = writeAllText(save, "a new save much larger than four bytes");
    ::setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readAllText(save), "old save");
    EXPECT_EQ(devfs::listFolder(folder()), (std::vector<std::string>{"DataSpec.json"}));
}

TEST_F(StorageTest, AWriteThatCannotTakeTheTargetsPlaceFailsAndLeavesNoTemporary) {
    // A file cannot be renamed onto a folder, even an empty one.
    std::filesystem::create_directory(path("occupied"));

    EXPECT_FALSE(writeAllText(path("occupied"), "text"));
    EXPECT_TRUE(std::filesystem::is_directory(path("occupied")));
    // The folder "occupied" is still there, so listFolder leaves folders out, and an empty list
    // means that no file was left.
    EXPECT_TRUE(devfs::listFolder(folder()).empty());
    EXPECT_FALSE(writeAllText(path("no-such-folder/file.json"), "text"));
}

TEST_F(StorageTest, SettingTheDataFolderCreatesIt) {
    // Neither "a" nor "b" exists yet, so both levels have to be made. An empty answer means
    // success.
    const std::string nested = path("a/b");
    EXPECT_EQ(setDataFolder(nested), "");
    EXPECT_EQ(dataFolder(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

// Each of these would drop every save without a word; the caller shows the reason instead.
TEST_F(StorageTest, AFolderSavesCannotBeWrittenInSaysWhy) {
    std::ofstream{path("file")} << "x";
    std::filesystem::create_directory(path("readonly"));
    ::chmod(path("readonly").c_str(), 0555);
    struct Case {
        std::string folder;
        bool needsPermissions;  // root writes in a read-only folder all the same
    };
    // The first row names a plain file and the second a folder beneath that file, which no user
    // can create. Only the third depends on permission bits.
    const Case cases[] = {{path("file"), false}, {path("file/below"), false}, {path("readonly"), true}};
    for (const Case& c : cases) {
        if (c.needsPermissions && ::geteuid() == 0)
            continue;
        EXPECT_NE(setDataFolder(c.folder), "") << c.folder;
    }
    EXPECT_EQ(devfs::listFolder(path("readonly")), std::vector<std::string>{}) << "no probe left";
    ::chmod(path("readonly").c_str(), 0755);
}

// Gives the id of a process that has ended. Waiting for it matters: until then it stays as a
// zombie and its id still counts as existing. The child leaves by _exit, so it does not flush
// output buffers copied from the parent or run its exit handlers.
pid_t finishedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A save killed between writing its temporary and renaming it leaves the temporary; the next opening
// of the folder removes those of writers that are gone, and only files of exactly that naming.
TEST_F(StorageTest, OpeningTheFolderRemovesTheTemporariesOfSavesThatCanNoLongerFinish) {
    const std::string dead = std::to_string(finishedProcess());
    const std::string own = std::to_string(::getpid());
    // The parent is still running while the test does, so a temporary with its id may belong to a
    // save in progress.
    const std::string alive = std::to_string(::getppid());
    // Several names miss the pattern by one detail: no process id, no number after the dash, a
    // letter after that number, nothing before ".tmp", or a negative id.
    const std::vector<std::string> kept = {
            "DataSpec.json",      "DataSpec.json.unreadable",       "DataSpec.json.tmp" + alive + "-4",
            "notes.tmp",          "DataSpec.json.tmp" + dead + "-", "DataSpec.json.tmp" + dead + "-1x",
            ".tmp" + dead + "-1", "DataSpec.json.tmp-1-1"};
    // This process's own id counts as finished too: it has no save under way while it opens the
    // folder.
    const std::vector<std::string> removed = {"DataSpec.json.tmp" + dead + "-0",
                                              "Tutorial.json.tmp" + own + "-17"};
    for (const auto& names : {kept, removed})
        for (const std::string& name : names)
            std::ofstream{path(name)} << "{";
    // Matches the naming and a dead writer, yet stays because it is a folder.
    std::filesystem::create_directory(path("folder.tmp" + dead + "-2"));

    EXPECT_EQ(setDataFolder(folder()), "");

    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(path(name))) << name;
    for (const std::string& name : removed)
        EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
    EXPECT_TRUE(std::filesystem::is_directory(path("folder.tmp" + dead + "-2")));
}

}  // namespace
}  // namespace engine::storage
