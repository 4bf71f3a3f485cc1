// The home screen and the navigation: SceneScript's scene changes and store links on a bare engine,
// and the real "Home" scene end to end through headless scenarios.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "game/GameContent.h"
#include "game/mode/SceneScript.h"
#include "game/state/GameStatic.h"
#include "platform/device.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/share.h"
#include "platform/storage.h"
#include "platform/toast.h"
#include "tests/FrameTime.h"
#include "tests/FreshProcess.h"
#include "tests/ScenarioFile.h"
#include "tests/TableNames.h"
#include "tests/app/ScenarioHarness.h"

namespace {

using game::TypeGame;
using nlohmann::json;

using test::frame;

// ---- SceneScript on a bare engine whose scenes are stand-ins carrying a SceneScript each ----

class SceneScriptTest : public testing::Test, protected test::FreshProcess {
protected:
    void SetUp() override {
        for (const char* name : {"Home", "GameClassic", "Endless", "Zumbla", "Statistics", "Settings"})
            e.registerScene(name, [] { engine::createObject("SceneScript").add<game::SceneScript>(); });
        ASSERT_TRUE(e.startWith("Home"));
    }
    // The device settings outlive a test's engine, so an address set by one test is cleared before
    // the next.
    void TearDown() override { engine::device::loadSettings("{}"); }

    // Looked up anew on each call, because a scene change replaces the object and a kept reference
    // would dangle.
    game::SceneScript& scene() { return *engine::findByName("SceneScript")->get<game::SceneScript>(); }
    // Calls the operation on the current scene's script, then runs one frame so that the requested
    // scene change is done when the caller checks it.
    void run(void (game::SceneScript::*operation)()) {
        (scene().*operation)();
        e.frame(frame);
    }

    engine::Engine e;
};

// One operation with the mode set before it and the scene and mode expected after it. Equal modes
// before and after state that the operation must leave the mode alone.
struct Navigation {
    const char* name;
    void (game::SceneScript::*operation)();
    TypeGame before;
    const char* scene;
    TypeGame after;
};

std::ostream& operator<<(std::ostream& out, const Navigation& c) {
    return out << c.name;
}

class SceneChanges : public SceneScriptTest, public testing::WithParamInterface<Navigation> {};

TEST_P(SceneChanges, LoadTheirSceneAndOnlyTheBoardModesSetTheMode) {
    game::GameStatic::typeGame = GetParam().before;
    run(GetParam().operation);
    EXPECT_EQ(engine::activeScene(), GetParam().scene);
    EXPECT_EQ(game::GameStatic::typeGame, GetParam().after);
}

using game::SceneScript;
// Operations that choose a mode start from a different one, so a missing assignment shows. The
// others start from a mode other than None, so a reset shows: OpenEndless keeps Unlimited, and
// OpenGameWithMode opens the board with the mode it finds.
INSTANTIATE_TEST_SUITE_P(Operations, SceneChanges,
                         testing::Values(Navigation{"OpenHome", &SceneScript::OpenHome, TypeGame::Travel,
                                                    "Home", TypeGame::Travel},
                                         Navigation{"OpenGameClassic", &SceneScript::OpenGameClassic,
                                                    TypeGame::None, "GameClassic", TypeGame::Classic},
                                         Navigation{"OpenGameUnlimited", &SceneScript::OpenGameUnlimited,
                                                    TypeGame::Travel, "GameClassic", TypeGame::Unlimited},
                                         Navigation{"OpenGameTravel", &SceneScript::OpenGameTravel,
                                                    TypeGame::Classic, "GameClassic", TypeGame::Travel},
                                         Navigation{"OpenGameWithMode", &SceneScript::OpenGameWithMode,
                                                    TypeGame::Unlimited, "GameClassic", TypeGame::Unlimited},
                                         Navigation{"OpenEndless", &SceneScript::OpenEndless,
                                                    TypeGame::Unlimited, "Endless", TypeGame::Unlimited},
                                         Navigation{"OpenZumbla", &SceneScript::OpenZumbla, TypeGame::Classic,
                                                    "Zumbla", TypeGame::Classic},
                                         Navigation{"OpenStatistics", &SceneScript::OpenStatistics,
                                                    TypeGame::Travel, "Statistics", TypeGame::Travel},
                                         Navigation{"OpenSettings", &SceneScript::OpenSettings,
                                                    TypeGame::Unlimited, "Settings", TypeGame::Unlimited}),
                         test::rowName);

// The replay goes from the board scene to the board scene, so the mode kept in GameStatic is all
// that tells it which game to open.
TEST_F(SceneScriptTest, TravelThenReplayFromTheBoardSceneOpensTravelAgain) {
    run(&SceneScript::OpenGameTravel);
    run(&SceneScript::OpenGameWithMode);
    EXPECT_EQ(engine::activeScene(), "GameClassic");
    EXPECT_EQ(game::GameStatic::typeGame, TypeGame::Travel);
}

// Endless lies between the two board games and must not overwrite the mode, or the replay would
// open the wrong one.
TEST_F(SceneScriptTest, EndlessAfterABoardGameKeepsTheModeForTheNextReplay) {
    run(&SceneScript::OpenGameUnlimited);
    run(&SceneScript::OpenEndless);
    run(&SceneScript::OpenGameWithMode);
    EXPECT_EQ(game::GameStatic::typeGame, TypeGame::Unlimited);
}

// Rating and sharing both use the one configured address, the game's page, as it stands.
TEST_F(SceneScriptTest, RatingOpensTheConfiguredPageAsItIs) {
    // The digit, the underscore and the closing slash in the address would reveal any trimming or
    // rewriting on the way to the handler.
    ASSERT_TRUE(engine::device::loadSettings(R"({"projectPage":"https://games.example.org/safari_2/"})"));
    std::vector<std::string> handled;
    // Returning true reports the link as opened, which is why no notice is expected below.
    engine::device::setUrlHandler([&handled](const std::string& url) {
        handled.push_back(url);
        return true;
    });
    scene().Rating();
    // The handler holds a reference to the local list, so it is removed before the list goes out
    // of scope.
    engine::device::setUrlHandler(nullptr);
    EXPECT_EQ(handled, std::vector<std::string>{"https://games.example.org/safari_2/"});
    EXPECT_FALSE(engine::toast::current()) << "the link opened, nothing to say";
}

TEST_F(SceneScriptTest, RatingWhereNothingCanOpenALinkSaysSoAndGivesTheAddress) {
    ASSERT_TRUE(engine::device::loadSettings(R"({"projectPage":"https://games.example.org/safari/"})"));
    // Returning false reports that nothing could open the link, which leads to the notice.
    engine::device::setUrlHandler([](const std::string&) { return false; });
    scene().Rating();
    engine::device::setUrlHandler(nullptr);
    // Stops the test here when there is no notice, since the next check reads its text.
    ASSERT_TRUE(engine::toast::current());
    EXPECT_NE(engine::toast::current()->text.find("https://games.example.org/safari/"), std::string::npos)
            << engine::toast::current()->text;
}

TEST_F(SceneScriptTest, ShareGameSharesOnlyTheConfiguredPage) {
    // The application id is set as well, to show that no part of it gets into the shared text.
    ASSERT_TRUE(engine::device::loadSettings(
            R"({"applicationId":"org.example.safari","projectPage":"https://games.example.org/safari/"})"));
    scene().ShareGame();
    EXPECT_EQ(engine::share::lastShared(), "https://games.example.org/safari/");
}

TEST_F(SceneScriptTest, ExitGameAsksTheApplicationToClose) {
    // Leaving is a request that the engine records; the process itself goes on, so the test can
    // read it.
    scene().ExitGame();
    EXPECT_TRUE(engine::quitRequested());
}

// ---- the real home scene, headless ----

// A data folder as a player who has seen the tutorial leaves it.
test::ScenarioSetup returningPlayer(const std::string& dataSpec) {
    // Both files are written before the scenario starts, because the home screen reads them when
    // it opens. The record's text is written as given, so a test may name just the members it
    // cares about.
    test::ScenarioSetup setup;
    setup.dataDir = test::freshFolder();
    std::ofstream(setup.dataDir + "/DataSpec.json") << dataSpec;
    // With this flag set the home screen opens on the menu; without it the tutorial would cover
    // the buttons the tests tap.
    std::ofstream(setup.dataDir + "/Tutorial.json") << R"({"hasShowTutorial":true})";
    return setup;
}

class HomeScene : public testing::Test, protected test::FreshProcess {
protected:
    void TearDown() override { engine::device::loadSettings("{}"); }
};

// A single scenario covers the opening, both sides of the moment the OK button appears, the
// demonstration, the closing and a later visit, one dump for each.
TEST_F(HomeScene, TheTutorialOpensOnTheFirstVisitOnlyWithItsFlagAlreadySaved) {
    test::ScenarioRun run = test::runScenario(test::scenarioFile("home_first_visit"));
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 6u);

    const json& opened = run.dumps[0];
    EXPECT_TRUE(test::shows(opened, "panelTutorial"));
    EXPECT_FALSE(test::shows(opened, "panelTop"));
    EXPECT_FALSE(test::shows(opened, "buttonOk"));
    // The flag is in the file while the tutorial is still open, so a player who leaves halfway
    // does not get it again. The two flags for the other modes stay false.
    EXPECT_EQ(opened["files"]["Tutorial.json"],
              R"({"hasShowTutorial":true,"hasShowEndless":false,"hasShowZumbla":false})");
    EXPECT_TRUE(opened["music"]["playing"]);

    // The two dumps enclose the four seconds after which the button shows: hidden at 3.9, there at
    // 4.1.
    EXPECT_FALSE(test::shows(run.dumps[1], "buttonOk")) << "3.9 s after opening";
    EXPECT_TRUE(test::shows(run.dumps[2], "buttonOk")) << "4.1 s after opening";
    EXPECT_EQ(run.dumps[3]["sounds"], json::parse(R"(["tapUnit","tapUnit","tapUnit","match"])"))
            << "three taps and a match by 7.4 s";

    const json& closed = run.dumps[4];
    EXPECT_TRUE(test::shows(closed, "panelTop"));
    EXPECT_FALSE(test::shows(closed, "panelTutorial"));

    // The later visit opens on the menu, which shows that the saved flag is honoured.
    const json& again = run.dumps[5];
    EXPECT_TRUE(test::shows(again, "panelTop"));
    EXPECT_FALSE(test::shows(again, "panelTutorial"));
}

TEST_F(HomeScene, TheLabelsShowTheSavedLevelsAndBestScores) {
    // Five different numbers, so a label that reads another mode's member fails. 1234 also shows
    // that a level is written without a thousands separator.
    test::ScenarioRun run = test::runScenario(
            "frames 1\ndump\n",
            returningPlayer(
                    R"({"levelUnlimited":3,"levelClassic":1234,"levelTravel":27,)"
                    R"("bestScoreEndless":45,"bestScoreZumbla":2,"isSoundOn":true,"isMusicOn":true})"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& labels = run.dumps.at(0)["labels"];
    EXPECT_EQ(labels["textLevelClassic"], "Level 1234");
    EXPECT_EQ(labels["textLevelUnlimited"], "Level 3");
    EXPECT_EQ(labels["textLevelTravel"], "Level 27");
    EXPECT_EQ(labels["textLevelEndless"], "Best score 45");
    EXPECT_EQ(labels["textLevelZumbla"], "Best score 2");
    EXPECT_TRUE(test::shows(run.dumps[0], "panelTop"));
    EXPECT_FALSE(test::shows(run.dumps[0], "panelTutorial"));
}

TEST_F(HomeScene, OpeningTheHomeScreenAddsOneDecorationAndStartsTheMusicUnlessItIsOff) {
    test::ScenarioRun run =
            test::runScenario("frames 1\ndump\n", returningPlayer(R"({"isSoundOn":true,"isMusicOn":false})"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& dump = run.dumps.at(0);
    // Counts the decorations shown instead of naming one, as the draw depends on the seed; none
    // and two are both failures.
    int decorations = 0;
    for (const char* fx : {"FxClouds", "FxFlyers", "FxLeaves"})
        decorations += test::shows(dump, fx) ? 1 : 0;
    EXPECT_EQ(decorations, 1);
    EXPECT_FALSE(dump["music"]["playing"]);
}

// Draw order is hierarchy order: whichever decoration a visit draws (seeds 1, 3 and 4 give the
// clouds, the flyers and the corner leaves), it lies under the title and every button.
TEST_F(HomeScene, TheDecorationIsDrawnBehindTheTitleAndTheMenu) {
    for (const std::uint64_t seed : {1, 3, 4}) {
        test::ScenarioSetup setup = returningPlayer("{}");
        setup.seed = seed;
        const test::ScenarioRun run = test::runScenario("frames 1\ndump\n", setup);
        ASSERT_EQ(run.status, 0) << run.errors;
        const json& shown = run.dumps.at(0)["shown"];
        // Gives a name's place in the dump's list of shown objects, which follows the draw order,
        // so a smaller number lies further back.
        const auto at = [&shown](const std::string& name) {
            return std::find(shown.begin(), shown.end(), name) - shown.begin();
        };
        // Searching backwards from position 0 can match only at the start, so this finds the first
        // name that begins with Fx.
        const auto decoration = std::find_if(shown.begin(), shown.end(), [](const json& name) {
            return name.get<std::string>().rfind("Fx", 0) == 0;
        });
        // Checked before the comparison below, whose failure text reads the name through this
        // iterator.
        ASSERT_NE(decoration, shown.end()) << "seed " << seed;
        for (const char* front : {"Logo", "OpenStatistics", "OpenSettings", "OpenGameClassic", "Rating"})
            EXPECT_LT(decoration - shown.begin(), at(front)) << *decoration << " over " << front;
    }
}

// A menu button and the mode expected after tapping it, spelled as the dump writes it.
struct ModeButton {
    const char* name;
    const char* typeGame;
};

std::ostream& operator<<(std::ostream& out, const ModeButton& c) {
    return out << c.name;
}

class HomeModeButtons : public HomeScene, public testing::WithParamInterface<ModeButton> {};

// Each row is a new game whose mode starts as None, so the buttons that lead elsewhere must still
// show None after the tap.
TEST_P(HomeModeButtons, ChooseTheBoardModeOnlyForTheBoardScene) {
    test::ScenarioRun run = test::runScenario("frames 1\ntap " + std::string(GetParam().name) + "\ndump\n",
                                              returningPlayer("{}"));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.dumps.at(0)["game"]["typeGame"], GetParam().typeGame);
    // The click has to come first; sounds that the newly opened scene adds may follow it.
    EXPECT_EQ(run.dumps[0]["sounds"].front(), "click");
}

INSTANTIATE_TEST_SUITE_P(Menu, HomeModeButtons,
                         testing::Values(ModeButton{"OpenGameClassic", "Classic"},
                                         ModeButton{"OpenGameTravel", "Travel"},
                                         ModeButton{"OpenGameUnlimited", "Unlimited"},
                                         ModeButton{"OpenEndless", "None"}, ModeButton{"OpenZumbla", "None"},
                                         ModeButton{"OpenStatistics", "None"},
                                         ModeButton{"OpenSettings", "None"}),
                         test::rowName);

// The TS_HOMEPAGE of the package's CMake file.
std::string packagedHomePage() {
    // Read from the checkout when the test runs, so the page in the settings and the one in the
    // package cannot drift apart unnoticed.
    std::ifstream file(std::string(TS_CHECKOUT_DIR) + "/cmake/TileSafariPackage.cmake");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::string start = "set(TS_HOMEPAGE \"";
    const std::size_t at = text.find(start);
    // Without the opening text there is no value to cut out. The text returned instead cannot
    // equal an address, and it names what is missing in the failure message.
    if (at == std::string::npos)
        return "<no TS_HOMEPAGE>";
    // Skips past the opening quote and takes everything up to the next one: set(TS_HOMEPAGE "abc")
    // gives abc.
    const std::size_t from = at + start.size();
    return text.substr(from, text.find('"', from) - from);
}

// The packaged settings name the project's page, the address the package's metadata gives as its home
// page; headless, nothing can open it, so the notice gives it instead.
TEST_F(HomeScene, RateAndShareUseTheProjectsPageFromThePackagedSettings) {
    // The folder must be set first, because the settings text is loaded from it in the next line.
    engine::setResourcesFolder(TS_RESOURCES_DIR);
    ASSERT_TRUE(engine::device::loadSettings(engine::loadText("settings").value_or("")));
    const std::string page = engine::device::setting("projectPage");
    EXPECT_EQ(page, packagedHomePage());
    test::ScenarioRun run =
            test::runScenario("frames 1\ntap Rating\ndump\ntap ShareGame\nframes 1\n", returningPlayer("{}"));
    ASSERT_EQ(run.status, 0) << run.errors;
    // The address is recorded although nothing could open it. The list must not be empty before
    // its last entry is read.
    ASSERT_FALSE(engine::device::openedUrls().empty());
    EXPECT_EQ(engine::device::openedUrls().back(), page);
    ASSERT_EQ(run.dumps.size(), 1u);
    // The dump was taken between the two taps, so the notice in it belongs to the rating and not
    // to the sharing.
    EXPECT_NE(run.dumps[0]["shell"]["toast"].get<std::string>().find(page), std::string::npos);
    EXPECT_EQ(engine::share::lastShared(), page);
}

// A saved travel level and the resource path of the flag that the home screen should show for it.
struct TravelBadgeCase {
    int levelTravel;
    const char* flag;
};
std::ostream& operator<<(std::ostream& out, const TravelBadgeCase& row) {
    return out << "Level " << row.levelTravel;
}

class TravelBadge : public HomeScene, public testing::WithParamInterface<TravelBadgeCase> {};

// Drives the engine directly instead of through a scenario, because the flag is checked by the
// path of the sprite on a live object.
TEST_P(TravelBadge, ShowsTheFlagOfTheCountryThePlayerIsInNow) {
    const test::ScenarioSetup setup = returningPlayer(json{{"levelTravel", GetParam().levelTravel}}.dump());
    // Both folders are set before the engine starts the scene, which takes its pictures from one
    // and the saved level from the other.
    engine::setResourcesFolder(TS_RESOURCES_DIR);
    engine::storage::setDataFolder(setup.dataDir);
    engine::HeadlessBackend backend;
    engine::Engine engine(&backend);
    game::registerGameContent();
    ASSERT_TRUE(engine.startWith("Home"));
    engine.frame(app::scenarioFrame);
    // The badge has to be the first child of the button and the flag the first child of the badge;
    // another order in the scene would make this read a different object.
    const engine::Object* badge = engine::findByName("OpenGameTravel")->children().front();
    const engine::Image* flag = badge->children().front()->get<engine::Image>();
    ASSERT_TRUE(flag->sprite);
    EXPECT_EQ(flag->sprite->path, GetParam().flag);
}

// The rows fit an index of (level - 1) modulo 27: level 1 gives 0, level 27 gives 26, and level 28
// gives 27 modulo 27, which is 0 and starts again at the first country.
INSTANTIATE_TEST_SUITE_P(Levels, TravelBadge,
                         testing::Values(TravelBadgeCase{1, "SpriteRoadMap/00_Japan/0"},
                                         TravelBadgeCase{2, "SpriteRoadMap/01_Peru/0"},
                                         TravelBadgeCase{27, "SpriteRoadMap/26_Ireland/0"},
                                         TravelBadgeCase{28, "SpriteRoadMap/00_Japan/0"}),
                         test::rowName);

}  // namespace

namespace {

// A new player learns from the tutorial's first step, the sweep along the tray, what a full tray
// does, before any level is lost to it.
TEST_F(HomeScene, TheTutorialsTraySweepSaysThatAFullTrayLoses) {
    // Run without a prepared folder, so the tutorial opens as for a new player, and the dump after
    // two frames catches its first step.
    test::ScenarioRun run = test::runScenario("frames 2\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1u);
    ASSERT_TRUE(test::shows(run.dumps[0], "textHold"));
    const std::string hint = run.dumps[0]["labels"]["textHold"].get<std::string>();
    // Three key words are looked for instead of the whole sentence, so the hint may be reworded as
    // long as it still gives the number, the full tray and the loss.
    EXPECT_NE(hint.find("seven"), std::string::npos) << hint;
    EXPECT_NE(hint.find("full"), std::string::npos) << hint;
    EXPECT_NE(hint.find("lost"), std::string::npos) << hint;
}

}  // namespace
