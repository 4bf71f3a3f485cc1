// The real "Home" scene, headless, on every shape of view it is laid out for and one beyond them,
// with its five entries and with more: every button it shows (the mode pills with their badges, the
// statistics and settings in the top corners, rate, share, the two switches, the tutorial's OK) stands wholly
// inside the fitted view, clear of the others and of the logo, when it opens and after the window changes
// shape; the menu hidden behind the tutorial during a change of shape is right when the player gets to it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Scenario.h"
#include "game/GameContent.h"
#include "game/home/HomeEntries.h"
#include "game/home/HomeScene.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/objects.h"
#include "platform/scenes.h"
#include "tests/FreshProcess.h"
#include "tests/TableNames.h"
#include "tests/game/ViewBoxes.h"
#include "tests/platform/TempFolderTest.h"

namespace {

using test::ViewShape;
using test::viewShapes;

struct HomeLayoutCase {
    ViewShape opened;
    ViewShape resized;
    int entries;
    bool firstVisit;  // the tutorial shows first; its OK opens the menu after the change of shape
};

std::ostream& operator<<(std::ostream& out, const HomeLayoutCase& row) {
    return out << row.entries << " entries " << row.opened.name << " to " << row.resized.name
               << (row.firstVisit ? " tutorial" : "");
}

// Every shape opened, then changed to the next one, so every shape is also one a window changes to.
std::vector<HomeLayoutCase> layoutCases() {
    std::vector<HomeLayoutCase> rows;
    for (const auto& [entries, firstVisit] : {std::pair{5, false}, {6, false}, {8, false}, {6, true}})
        for (std::size_t i = 0; i < viewShapes.size(); ++i)
            rows.push_back({viewShapes[i], viewShapes[(i + 1) % viewShapes.size()], entries, firstVisit});
    return rows;
}

constexpr std::array<const char*, 3> extraButtons{"ExtraEntry1", "ExtraEntry2", "ExtraEntry3"};
constexpr std::array<const char*, 3> extraLabels{"textExtra1", "textExtra2", "textExtra3"};

// The game's entries, then copies of them under other names up to `count`.
std::vector<game::HomeEntry> menuOf(int count) {
    const std::span<const game::HomeEntry> modes = game::homeEntries();
    std::vector<game::HomeEntry> entries(modes.begin(), modes.end());
    for (std::size_t extra = 0; entries.size() < static_cast<std::size_t>(count); ++extra) {
        game::HomeEntry copy = modes[extra % modes.size()];
        copy.buttonName = extraButtons.at(extra);
        copy.labelName = extraLabels.at(extra);
        entries.push_back(copy);
    }
    return entries;
}

class HomeLayout : public engine::TempFolderTest,
                   protected test::FreshProcess,
                   public testing::WithParamInterface<HomeLayoutCase> {
protected:
    void TearDown() override {
        engine_.reset();
        backend_.reset();
        TempFolderTest::TearDown();
    }

    // The home screen with that menu, opened on a fresh game on a screen of that shape.
    void open(const ViewShape& shape, const std::vector<game::HomeEntry>& menu, bool firstVisit) {
        std::filesystem::create_directories(path("data"));
        if (!firstVisit)
            std::ofstream(path("data/Tutorial.json")) << R"({"hasShowTutorial":true})";
        useFolders(TS_RESOURCES_DIR, path("data"));
        useSeed(1);
        backend_ = std::make_unique<engine::HeadlessBackend>(shape.width, shape.height);
        engine_ = std::make_unique<engine::Engine>(backend_.get());
        game::registerGameContent();
        engine::registerScene("Home", [menu] { game::buildHome(menu); });
        ASSERT_TRUE(engine_->startWith("Home"));
    }

    void steps(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::runScenario(text, "steps", *engine_, out, err), 0) << err.str();
    }

    void resize(const ViewShape& shape) {
        backend_->setScreenSize(shape.width, shape.height);
        steps("frames 1\n");
    }

    // Each of them shown, inside the fitted view, and clear of every other one and of the logo.
    static void expectInsideAndApart(const std::vector<std::string>& buttons, const std::string& when) {
        std::vector<std::string> names = buttons;
        names.emplace_back("Logo");
        test::expectInsideAndApart(names, when);
    }

    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

std::vector<std::string> menuButtons(const std::vector<game::HomeEntry>& menu) {
    std::vector<std::string> names{"Rating",         "ShareGame",   "MusicButtonScript", "AudioButtonScript",
                                   "OpenStatistics", "OpenSettings"};
    for (const game::HomeEntry& entry : menu)
        names.emplace_back(entry.buttonName);
    return names;
}

const std::vector<std::string> tutorialButtons{"buttonOk", "MusicButtonScript", "AudioButtonScript"};

TEST_P(HomeLayout, EveryButtonStaysInsideTheViewAndClearOfTheOthers) {
    const HomeLayoutCase& row = GetParam();
    const std::vector<game::HomeEntry> menu = menuOf(row.entries);
    open(row.opened, menu, row.firstVisit);
    steps(row.firstVisit ? "wait 4.1\n" : "wait 1\n");  // the tutorial's OK shows after 4 s
    const std::vector<std::string> shown = row.firstVisit ? tutorialButtons : menuButtons(menu);
    expectInsideAndApart(shown, std::string("opened at ") + row.opened.name);
    resize(row.resized);
    expectInsideAndApart(shown, std::string("changed to ") + row.resized.name);
    if (row.firstVisit) {
        steps("tap buttonOk\nframes 1\n");
        expectInsideAndApart(menuButtons(menu), std::string("the menu after OK at ") + row.resized.name);
    }
}

INSTANTIATE_TEST_SUITE_P(ShapesAndMenus, HomeLayout, testing::ValuesIn(layoutCases()), test::rowName);

}  // namespace
