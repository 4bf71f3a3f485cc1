// Opening a link on the desktop through xdg-open, with stand-ins for it on PATH: its verdict when
// it ends at once, and a link taken as opening while it is still at work.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/sdl/DesktopLink.h"
#include "tests/TableNames.h"
#include "tests/platform/TempFolderTest.h"

namespace {

struct Opener {
    const char* name;
    const char* script;  // the stand-in xdg-open's body; empty: none on PATH
    bool opens;
};

std::ostream& operator<<(std::ostream& out, const Opener& row) {
    return out << row.name;
}

class DesktopLink : public engine::TempFolderTest, public testing::WithParamInterface<Opener> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        const char* path = std::getenv("PATH");
        oldPath = path ? std::optional<std::string>(path) : std::nullopt;
        std::filesystem::create_directories(this->path("bin"));
        if (*GetParam().script) {
            const std::string opener = this->path("bin/xdg-open");
            std::ofstream(opener) << "#!/bin/sh\n" << GetParam().script << "\n";
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        }
        setenv("PATH", this->path("bin").c_str(), 1);
    }
    void TearDown() override {
        if (oldPath)
            setenv("PATH", oldPath->c_str(), 1);
        TempFolderTest::TearDown();
    }
    std::optional<std::string> oldPath;
};

TEST_P(DesktopLink, TellsWhetherTheLinkOpens) {
    EXPECT_EQ(engine::sdl::openWithDesktop("https://games.example.org/", std::chrono::milliseconds(1000)),
              GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Openers, DesktopLink,
                         testing::Values(Opener{"OpensAndEnds", "exit 0", true},
                                         Opener{"NoProgramForTheLink", "exit 3", false},
                                         Opener{"TheActionFailed", "exit 4", false},
                                         Opener{"BrowserStillRunning", "exec /bin/sleep 3", true},
                                         Opener{"NoXdgOpenAtAll", "", false}),
                         test::rowName);

}  // namespace
