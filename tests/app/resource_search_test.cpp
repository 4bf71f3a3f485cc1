// Where the program reads its resources unless --resources says: beside an installed copy, which
// the package lays out as usr/games/tilesafari and usr/share/tilesafari/resources wherever it is
// unpacked, else the build tree's folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/ResourceSearch.h"
#include "tests/TableNames.h"
#include "tests/platform/TempFolderTest.h"

namespace {

namespace fs = std::filesystem;

const fs::path buildTree = "/nowhere/build/resources";

struct SearchCase {
    const char* name;
    std::vector<std::string> folders;  // made under the test's folder
    std::vector<std::string> files;    // made under the test's folder
    std::string program;               // under the test's folder
    std::string found;                 // under the test's folder; empty: the build tree's folder
};
std::ostream& operator<<(std::ostream& out, const SearchCase& row) {
    return out << row.name;
}

class ResourceSearch : public engine::TempFolderTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(ResourceSearch, TheInstalledFolderBesideTheProgramComesBeforeTheBuildTree) {
    for (const std::string& made : GetParam().folders)
        fs::create_directories(path(made));
    for (const std::string& made : GetParam().files)
        std::ofstream{path(made)} << "x";
    const fs::path program = path(GetParam().program);
    const fs::path expected = GetParam().found.empty() ? buildTree : fs::path(path(GetParam().found));

    EXPECT_EQ(app::resourcesFolderFor(program, buildTree), expected);
}

INSTANTIATE_TEST_SUITE_P(
        Layouts, ResourceSearch,
        testing::Values(SearchCase{"UnpackedPackage",
                                   {"usr/games", "usr/share/tilesafari/resources"},
                                   {},
                                   "usr/games/tilesafari",
                                   "usr/share/tilesafari/resources"},
                        SearchCase{"AnotherPrefix",
                                   {"opt/bin", "opt/share/tilesafari/resources"},
                                   {},
                                   "opt/bin/tilesafari",
                                   "opt/share/tilesafari/resources"},
                        SearchCase{"BuildTree", {"build/release"}, {}, "build/release/tilesafari", ""},
                        SearchCase{"ResourcesOfAnotherGame",
                                   {"usr/games", "usr/share/othergame/resources"},
                                   {},
                                   "usr/games/tilesafari",
                                   ""},
                        SearchCase{"ResourcesIsAFile",
                                   {"usr/games", "usr/share/tilesafari"},
                                   {"usr/share/tilesafari/resources"},
                                   "usr/games/tilesafari",
                                   ""}),
        test::rowName);

// Without the program's place there is no installed folder to find, not even one relative to
// wherever the program was started from.
TEST_F(ResourceSearch, AnUnknownProgramGetsTheBuildTree) {
    fs::create_directories(path("share/tilesafari/resources"));
    const fs::path started = fs::current_path();
    fs::current_path(folder());
    const fs::path found = app::resourcesFolderFor({}, buildTree);
    fs::current_path(started);
    EXPECT_EQ(found, buildTree);
}

// The built program itself, linked into an unpacked package's layout: an installed folder without
// the pictures fails the asset check, so the check read that folder and not the build tree's full one.
class InstalledProgram : public engine::TempFolderTest {
protected:
    void SetUp() override {
        engine::TempFolderTest::SetUp();
        fs::create_directories(path("usr/games"));
        std::error_code linked;
        fs::create_hard_link(fs::current_path() / "tilesafari", path("usr/games/tilesafari"), linked);
        if (linked)
            fs::copy_file(fs::current_path() / "tilesafari", path("usr/games/tilesafari"));
    }
    int checkAssets(const std::string& arguments) {
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + path("usr/games/tilesafari") +
                                    " --check-assets " + arguments + " >" + path("out.txt") + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(InstalledProgram, ReadsTheResourcesOfItsOwnLayoutUnlessTold) {
    if (!fs::exists(TS_RESOURCES_DIR "/Animal/0.png"))
        GTEST_SKIP() << "no built resources; run tools/assets/build " TS_RESOURCES_DIR;
    EXPECT_EQ(checkAssets(""), 0) << "without an installed folder it falls back to " TS_RESOURCES_DIR;
    fs::create_directories(path("usr/share/tilesafari/resources"));
    std::ofstream{path("usr/share/tilesafari/resources/settings.json")} << "{}";
    EXPECT_EQ(checkAssets(""), 1) << "the installed folder without pictures was not the one checked";
    EXPECT_EQ(checkAssets("--resources " TS_RESOURCES_DIR), 0) << "--resources comes first";
}

}  // namespace
