// The program itself, started as a player would start it: the ways it stops before any scene runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CommandLine.h"
#include "tests/platform/TempFolderTest.h"

namespace {

class ProgramStart : public engine::TempFolderTest {
protected:
    // Runs the built program (beside the tests in the build folder) and returns its exit status.
    int runProgram(const std::string& environment, const std::string& arguments) {
        const std::string command = environment + " ASAN_OPTIONS=detect_leaks=0 ./tilesafari " + arguments +
                                    " >" + path("out.txt") + " 2>" + path("err.txt");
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
    const int status =
            runProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--data-dir " + saves);
    EXPECT_EQ(status, 1);
    const std::string said = readAll(path("err.txt"));
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(saves + "/DataSpec.json"));
    EXPECT_FALSE(std::filesystem::exists(saves + "/Tutorial.json"));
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

}  // namespace
