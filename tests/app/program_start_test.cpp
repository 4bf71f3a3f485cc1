// The program itself, started as a player would start it: the ways it stops before any scene runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "app/CommandLine.h"
#include "tests/platform/TempFolderTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Starts the built tilesafari binary through the shell with a chosen environment and arguments,
// and judges it by its exit status, its captured output and the files it leaves behind. A fixture
// test builds its paths with path(), calls runProgram, which sends the two output streams to
// out.txt and err.txt, and only then reads them with readAll. The binary is named relative to the
// current directory, so the tests have to run from the build folder. The ProgramOptions tests
// start no process and call app::parseCommandLine directly.
class ProgramStart : public engine::TempFolderTest {
protected:
    // Runs the built program (beside the tests in the build folder) and returns its exit status.
    int runProgram(const std::string& environment, const std::string& arguments) {
        // The environment comes first because it may be an "env -u NAME" command as well as plain
        // assignments: env then takes ASAN_OPTIONS as its own assignment before it runs the
        // program. Leak detection is off so that a leak report cannot change the exit status under
        // test.
        const std::string command = environment + " ASAN_OPTIONS=detect_leaks=0 ./tilesafari " + arguments +
                                    " >" + path("out.txt") + " 2>" + path("err.txt");
        // std::system returns a wait status, not an exit code: on Linux an exit with 2 arrives as
        // 512, so it has to be unpacked.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string readAll(const std::string& file) {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ProgramStart, WithoutADisplayItSaysSoSuggestsHeadlessAndLeavesTheSavesAlone) {
    const std::string saves = path("saves");
    // SDL_VIDEODRIVER is unset too, since a value such as "dummy" would let SDL start without a
    // display.
    const int status =
            runProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--data-dir " + saves);
    EXPECT_EQ(status, 1);
    const std::string said = readAll(path("err.txt"));
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(saves + "/DataSpec.json"));
    EXPECT_FALSE(std::filesystem::exists(saves + "/Tutorial.json"));
}

// SDL's picture, font and sound libraries are opened on first use; these stand in for broken copies
// that the dynamic loader finds first.
std::string brokenLibraries(const std::string& folder, std::initializer_list<const char*> files) {
    std::filesystem::create_directories(folder);
    // Opening for writing creates an empty file: the loader finds it by name but cannot load zero
    // bytes as a library.
    for (const char* file : files)
        std::ofstream{folder + "/" + file};
    return "LD_LIBRARY_PATH=" + folder;
}

TEST_F(ProgramStart, AHeadlessRunWithoutScreenshotLoadsNoneOfSdlsCompanions) {
    const std::string environment = brokenLibraries(
            path("libs"), {"libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libSDL2_mixer-2.0.so.0"});
    EXPECT_EQ(runProgram(environment, "--headless --data-dir " + path("saves")), 0)
            << readAll(path("err.txt"));
}

TEST_F(ProgramStart, AScreenshotWithoutThePictureLibraryFailsNamingIt) {
    const std::string environment = brokenLibraries(path("libs"), {"libSDL2_image-2.0.so.0"});
    const std::string shot = path("shot.png");
    // Status 2 tells this failure apart from the missing display, which ends with 1.
    EXPECT_EQ(runProgram(environment, "--headless --data-dir " + path("saves") + " --screenshot " + shot), 2);
    EXPECT_THAT(readAll(path("err.txt")),
                AllOf(HasSubstr("screenshot not written to " + shot + ": cannot load libSDL2_image-2.0.so.0"),
                      HasSubstr(shot + ": cannot write the screenshot")));
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST(ProgramOptions, HelpNeedsNoValueAndAsksForTheUsage) {
    const app::ParseResult parsed = app::parseCommandLine({"--help"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->help);
}

TEST_F(ProgramStart, HelpPrintsTheUsageAndSucceeds) {
    EXPECT_EQ(runProgram("", "--help"), 0);
    EXPECT_EQ(readAll(path("out.txt")), app::usage);
}

// The one version is CMake's project version: read here from CMakeLists.txt itself, so a stale or
// hand-edited copy in the program shows.
std::string projectVersion() {
    std::ifstream stream(TS_CHECKOUT_DIR "/CMakeLists.txt");
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::smatch found;
    // The match holds iterators into text, so text must be a named string that outlives it.
    // "VERSION 1.2.3" gives "1.2.3"; "VERSION 1.2" does not match and gives an empty string.
    return std::regex_search(text, found,
                             std::regex(R"(project\(TileSafari VERSION ([0-9]+\.[0-9]+\.[0-9]+))"))
                   ? found[1].str()
                   : "";
}

TEST(ProgramOptions, VersionNeedsNoValueAndAsksForTheVersion) {
    // If --version took a value it would swallow --headless here.
    const app::ParseResult parsed = app::parseCommandLine({"--version", "--headless"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->version);
    EXPECT_NE(std::string(app::usage).find("[--version]"), std::string::npos);
}

TEST_F(ProgramStart, VersionPrintsTheProjectVersionAndStartsNothing) {
    const std::string version = projectVersion();
    ASSERT_FALSE(version.empty()) << "no project(TileSafari VERSION x.y.z) in CMakeLists.txt";
    const std::string saves = path("saves");
    EXPECT_EQ(runProgram("env -u DISPLAY -u WAYLAND_DISPLAY", "--version --data-dir " + saves), 0);
    EXPECT_EQ(readAll(path("out.txt")), "tilesafari " + version + "\n");
    EXPECT_EQ(readAll(path("err.txt")), "");
    EXPECT_FALSE(std::filesystem::exists(saves));
}

}  // namespace
