// The game in a window, quit as a player quits it, under the sanitizer build's own leak check: the
// run ends with status 0 and no leak report. The window opens on a virtual display (xvfb-run, which
// scripts/setup installs); SDL turns the SIGTERM sent here into the same quit event as the window's
// close button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/platform/TempFolderTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class WindowedQuit : public engine::TempFolderTest {
protected:
    std::string readAll(const std::string& name) const {
        std::ifstream stream(path(name));
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
};

TEST_F(WindowedQuit, AWindowClosedAsAPlayerClosesItEndsWithStatusZeroAndNoLeakReport) {
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0) << "no xvfb-run: scripts/setup installs it";
    // The quit waits for the first frame drawn, which opens SDL's font library: a signal before SDL
    // is up would end the program the hard way.
    const std::string run =
            "SDL_AUDIODRIVER=dummy ./tilesafari --data-dir " + path("saves") + " >" + path("out") + " 2>" +
            path("err") +
            " & game=$!; for i in $(seq 600); do grep -q libSDL2_ttf /proc/$game/maps && break; " +
            "sleep 0.1; done; sleep 1; kill -TERM $game; wait $game; echo $? >" + path("status");
    std::ofstream(path("run.sh")) << run << '\n';
    ASSERT_EQ(std::system(("xvfb-run -a sh " + path("run.sh")).c_str()), 0);

    EXPECT_EQ(readAll("status"), "0\n") << readAll("err");
    EXPECT_THAT(readAll("err"), Not(HasSubstr("LeakSanitizer: detected memory leaks")));
}

}  // namespace
