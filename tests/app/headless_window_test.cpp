// A headless run takes its screen from --window, for its layout and its screenshot, and keeps the
// 1080 × 1920 reference portrait when none is given.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "game/state/GameStatic.h"
#include "tests/TableNames.h"
#include "tests/platform/TempFolderTest.h"

namespace {

// Each row pairs command-line arguments with the picture size they must give. The test runs the
// whole program in-process, loads the PNG it wrote into the fixture's folder and measures that, so
// the size is checked on the finished file. The game's static state is reset before and after the
// run, because app::run shares this process with the other tests.
struct WindowCase {
    std::string name;
    std::vector<std::string> window;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const WindowCase& row) {
    return out << row.name;
}

class HeadlessWindow : public engine::TempFolderTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(HeadlessWindow, TheScreenshotHasTheScreenSize) {
    std::vector<std::string> arguments{"--headless", "--data-dir", path("data"), "--screenshot",
                                       path("shot.png")};
    // An empty list adds nothing, so the NoWindowGiven row runs without --window and expects 1080
    // by 1920.
    arguments.insert(arguments.end(), GetParam().window.begin(), GetParam().window.end());
    app::ParseResult parsed = app::parseCommandLine(arguments);
    ASSERT_TRUE(parsed.options) << parsed.error;
    game::GameStatic::resetForTests();
    ASSERT_EQ(app::run(*parsed.options), 0);
    game::GameStatic::resetForTests();

    SDL_Surface* shot = IMG_Load(path("shot.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // EXPECT rather than ASSERT, so that a wrong size still reaches SDL_FreeSurface: IMG_Load
    // hands the surface to the caller.
    EXPECT_EQ(shot->w, GetParam().width);
    EXPECT_EQ(shot->h, GetParam().height);
    SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeadlessWindow,
                         testing::Values(WindowCase{"NoWindowGiven", {}, 1080, 1920},
                                         WindowCase{"Window540x960", {"--window", "540x960"}, 540, 960},
                                         WindowCase{
                                                 "Window1080x2340", {"--window", "1080x2340"}, 1080, 2340}),
                         test::rowName);

}  // namespace
