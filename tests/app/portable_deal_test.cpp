// The same seed deals the same level alike everywhere: the desktop program, started with the seed of
// tests/data/fair/portable-deal.json by a player whose Classic level is that file's level, deals the
// level whose hash the file records. The browser test (tests/web/fair.test.js) checks the page
// against the same number, so both builds deal one deal. The daily deal needs no seed: the program
// started on the date of tests/data/fair/daily-deal.json deals the hash it records whatever its seed,
// the same tiles each time, and the next day another; tests/web/daily.test.js checks the page too.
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
    static nlohmann::json recorded(const std::string& name = "portable-deal.json") {
        std::ifstream file(std::string(TS_TEST_DATA_DIR) + "/fair/" + name);
        return nlohmann::json::parse(file);
    }
    // The program's dump at the scenario's end, started headless with these options.
    nlohmann::json run(const std::string& options, const std::string& scenario) {
        writeFile("steps.scenario", scenario);
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 ./tilesafari --headless " + options +
                                    " --data-dir " + path("saves") + " --scenario " + path("steps.scenario") +
                                    " >" + path("out.txt") + " 2>" + path("err.txt");
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile("err.txt");
        return nlohmann::json::parse(readFile("out.txt"), nullptr, false);
    }
    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(path(name)) << text;
    }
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
    const nlohmann::json seen =
            run("--seed " + deal["seed"].dump(), "wait 1\ntap OpenGameClassic\nwait 1\ndump\n");
    EXPECT_EQ(seen["labels"]["textCurrentlevel"], "Easy - Level " + deal["level"].dump());
    EXPECT_EQ(seen["fair"]["dealHash"], deal["dealHash"]);
}

// As the page is entered on that date: home, the daily screen, today's deal.
TEST_F(PortableDeal, TheDesktopProgramDealsTheRecordedDailyDealOnItsDateWhateverItsSeed) {
    const nlohmann::json deal = recorded("daily-deal.json");
    std::filesystem::create_directories(path("saves"));
    writeFile("saves/Tutorial.json", R"({"hasShowTutorial":true})");
    const std::string enter = "wait 1\ntap OpenDaily\nwait 0.5\ntap PlayDaily\nwait 1\ndump\n";
    const std::string clock = " --clock " + deal["clock"].get<std::string>();
    const nlohmann::json first = run("--seed 5" + clock, enter);
    const nlohmann::json second = run("--seed 77" + clock, enter);
    EXPECT_EQ(first["labels"]["textCurrentlevel"], "Daily - " + deal["date"].get<std::string>());
    EXPECT_EQ(first["fair"]["dealHash"], deal["dealHash"]);
    EXPECT_EQ(second["fair"]["dealHash"], deal["dealHash"]);
    EXPECT_EQ(second["board"]["tiles"], first["board"]["tiles"]);
    const nlohmann::json nextDay = run("--seed 5 --clock 2027-01-03T12:00:00", enter);
    EXPECT_EQ(nextDay["labels"]["textCurrentlevel"], "Daily - 2027-01-03");
    EXPECT_NE(nextDay["fair"]["dealHash"], deal["dealHash"]);
}

}  // namespace
