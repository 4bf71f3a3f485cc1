// The same seed deals the same level alike everywhere: the desktop program, started with the seed of
// tests/data/fair/portable-deal.json by a player whose Classic level is that file's level, deals the
// level whose hash the file records. The browser test (tests/web/fair.test.js) checks the page
// against the same number, so both builds deal one deal.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/TempFolderTest.h"

namespace {

class PortableDeal : public engine::TempFolderTest {
protected:
    static nlohmann::json recorded() {
        std::ifstream file(std::string(TS_TEST_DATA_DIR) + "/fair/portable-deal.json");
        return nlohmann::json::parse(file);
    }
    void writeFile(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
    std::string readFile(const std::string& name) const {
        std::ifstream file(path(name));
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

// As the page is entered: the game starts on the home screen, and the Classic button opens the level.
TEST_F(PortableDeal, TheDesktopProgramDealsTheRecordedDealForTheRecordedSeedAndLevel) {
    const nlohmann::json deal = recorded();
    std::filesystem::create_directories(path("saves"));
    writeFile("saves/DataSpec.json", nlohmann::json{{"levelClassic", deal["level"]}}.dump());
    writeFile("saves/Tutorial.json", R"({"hasShowTutorial":true})");
    writeFile("enter.scenario", "wait 1\ntap OpenGameClassic\nwait 1\ndump\n");
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 ./tilesafari --headless --seed " +
                                deal["seed"].dump() + " --data-dir " + path("saves") + " --scenario " +
                                path("enter.scenario") + " >" + path("out.txt") + " 2>" + path("err.txt");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile("err.txt");
    const nlohmann::json seen = nlohmann::json::parse(readFile("out.txt"));
    EXPECT_EQ(seen["labels"]["textCurrentlevel"], "Easy - Level " + deal["level"].dump());
    EXPECT_EQ(seen["fair"]["dealHash"], deal["dealHash"]);
}

}  // namespace
