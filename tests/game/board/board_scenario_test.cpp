// A level file read through the resources folder, played by a scenario that taps tiles by name
// through real hit-testing and dumps: the queue, matching and freeing as a player sees them.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Scenario.h"
#include "game/GameContent.h"
#include "game/board/levels/LevelFile.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scenes.h"
#include "tests/FreshProcess.h"
#include "tests/game/board/BoardKit.h"

namespace {

using nlohmann::json;

// Level file 1 with fixed animals in creation order: (1; 3, 3) A, (1; 3, 4) B, then layer 0 row by
// row: (0, 0) A, (3, 3) A, (3, 4) B, (3, 5) C, (4, 3) C, (4, 4) B, (4, 5) C.
const std::vector<std::int32_t> levelAnimals{1, 2, 1, 1, 2, 3, 3, 2, 3};

// Builds a playable board as a scene, so that a scripted run can tap tiles on screen and read the
// state back as JSON. The scene puts the camera, sound player, layer panels and queue markers in
// place first, then reads level 1 and creates its tiles with the fixed animals above.
// runBoardScenario starts a headless engine on this scene, plays the steps and returns one JSON
// value per line of output, which the test compares with the expected board after each stage. The
// board lives in shared static state, so that state is reset before each run.
void buildBoardTestScene() {
    engine::createObject("MainCamera").add<engine::Camera>().orthographicSize = 8;
    engine::Object& player = engine::createObject("AudioStatic");
    auto& audio = player.add<game::AudioStatic>();
    audio.audioSourceEffect = player.add<engine::AudioSource>();
    audio.audioSourceTap = player.add<engine::AudioSource>();
    audio.match = engine::loadClip("Audio/match");
    audio.tapUnit = engine::loadClip("Audio/tapUnit");
    engine::registerTemplate("Test/Empty", [](engine::Object* parent) -> engine::Object& {
        return engine::createObject({}, parent);
    });
    game::BoardFill::Panels panels{};
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k) {
        engine::Object& panel = engine::createObject("panelMatrix" + std::to_string(k));
        panel.setLocalPosition({0, 2, 0});
        auto& grid = panel.add<engine::GridLayout>();
        grid.columns = game::layerSide(k);
        panels[static_cast<std::size_t>(k)] = &panel;
    }
    for (std::size_t i = 0; i < game::MatrixStatic::QueueObjectPosition.size(); ++i) {
        engine::Object& marker = engine::createObject("arrQueuePosition" + std::to_string(i));
        marker.setLocalPosition({static_cast<float>(i) - 3, -6, 0});
        game::MatrixStatic::QueueObjectPosition[i] = marker;
    }
    engine::Object& moveTo = engine::createObject("positionQueueMoveTo");
    moveTo.setLocalPosition({0, -4.5f, 0});
    game::MatrixStatic::positionQueueMoveTo = moveTo;

    const game::ClassicSpec spec = game::LevelFile::readClassic(1).value();
    // Matches levelAnimals, which uses the values 1 to 3. The three sprites passed below are
    // empty; the test compares animal values, not pictures.
    game::MatrixStatic::amountAnimalDifferent = 3;
    game::MatrixStatic::setLengthAllMatrix(spec);
    game::BoardFill::createTiles(spec, levelAnimals, std::vector<engine::Sprite>(3),
                                 engine::loadTemplate("UnitPrefab/Unit"), engine::loadTemplate("Test/Empty"),
                                 panels);
    // Tiles not yet matched. It drops by three with each match, not with each tap, and the level
    // is won at 0.
    game::MatrixStatic::amountUnit = spec.lengthUnit;
    game::GameStatic::isClickable = true;
}

// Checks in here are EXPECT, since the ASSERT macros can only be used in functions that return
// void.
std::vector<json> runBoardScenario(const std::string& steps) {
    // This test does not derive from the kit, so it has to clear what earlier tests left in the
    // shared state itself.
    test::resetProcessState();
    engine::setResourcesFolder(test::resourcesFolder);
    // Declared before the engine, which keeps a pointer to it, so that it is destroyed after the
    // engine.
    engine::HeadlessBackend backend;
    engine::Engine engine(&backend);
    game::registerGameContent();
    // The scene has to be registered under this name before startWith can find it.
    engine::registerScene("BoardTest", buildBoardTestScene);
    EXPECT_TRUE(engine.startWith("BoardTest"));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::runScenario(steps, "board.scenario", engine, out, err), 0) << err.str();
    std::vector<json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        dumps.push_back(json::parse(line));
    return dumps;
}

// The form a tile takes in a dump: its animal value and whether it can be tapped, for example
// {"v": 1, "free": true}.
json tile(std::int32_t value, bool free) {
    return {{"v", value}, {"free", free}};
}

TEST(BoardScenario, TapsByNameMoveTilesToTheQueueFreeTheTilesBelowAndMatchThreeAlike) {
    // The waits of 0.3 s let a tile reach the queue before the next step; the match gets 0.8 s
    // because its stages follow one another. The last dump comes straight after the final tap, so
    // the win has to show without waiting for the animation.
    std::vector<json> dumps = runBoardScenario(
            "frames 1\n"
            "dump\n"
            "tap 1_3_3\n"
            "wait 0.3\n"
            "dump\n"
            "tap 0_0_0\n"
            "wait 0.3\n"
            "tap 1_3_4\n"
            "wait 0.3\n"
            "dump\n"
            "# the third A: B steps right, then the three A vanish and B closes up\n"
            "tap 0_3_3\n"
            "wait 0.8\n"
            "dump\n"
            "tap 0_3_4\n"
            "wait 0.3\n"
            "tap 0_4_4\n"
            "wait 0.3\n"
            "tap 0_3_5\n"
            "wait 0.3\n"
            "tap 0_4_3\n"
            "wait 0.3\n"
            "tap 0_4_5\n"
            "dump\n");
    // The indexing below needs all five dumps, so a wrong number ends the test here.
    ASSERT_EQ(dumps.size(), 5u);

    const json& start = dumps[0]["board"];
    EXPECT_EQ(start["queue"], json({0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(start["amountUnit"], 9);
    EXPECT_EQ(start["layers"], json({7, 2, 0, 0, 0, 0}));
    // 1_3_3 and 1_3_4 together cover the six layer 0 tiles in rows 3 and 4, while 0_0_0 lies clear
    // of both. JSON objects compare by key, so the order of the tiles does not matter.
    EXPECT_EQ(start["tiles"], json({{"1_3_3", tile(1, true)},
                                    {"1_3_4", tile(2, true)},
                                    {"0_0_0", tile(1, true)},
                                    {"0_3_3", tile(1, false)},
                                    {"0_3_4", tile(2, false)},
                                    {"0_3_5", tile(3, false)},
                                    {"0_4_3", tile(3, false)},
                                    {"0_4_4", tile(2, false)},
                                    {"0_4_5", tile(3, false)}}));
    for (const json& name : dumps[0]["shown"])
        EXPECT_EQ(name.get<std::string>().find('_'), std::string::npos) << "tiles are listed under board";

    const json& first = dumps[1]["board"];
    EXPECT_EQ(first["queue"], json({1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(first["layers"], json({7, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(first["tiles"].contains("1_3_3"));
    // 1_3_3 lay over rows 3 and 4, columns 3 and 4. Column 3 is now free, but column 4 also lies
    // under 1_3_4 and has to wait for it.
    EXPECT_EQ(first["tiles"]["0_3_3"], tile(1, true));
    EXPECT_EQ(first["tiles"]["0_4_3"], tile(3, true));
    EXPECT_EQ(first["tiles"]["0_3_4"], tile(2, false)) << "still under 1_3_4";
    EXPECT_EQ(dumps[1]["sounds"], json({"tapUnit"}));

    const json& three = dumps[2]["board"];
    EXPECT_EQ(three["queue"], json({1, 1, 2, 0, 0, 0, 0}));
    // With both layer 1 tiles gone, nothing is left above the six remaining tiles.
    for (const auto& [name, state] : three["tiles"].items())
        EXPECT_TRUE(state["free"].get<bool>()) << name;

    const json& matched = dumps[3]["board"];
    // The third A joins the other two ahead of B, giving 1, 1, 1, 2; the three 1s then leave and
    // the 2 moves to the front.
    EXPECT_EQ(matched["queue"], json({2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(matched["amountUnit"], 6);
    EXPECT_EQ(dumps[3]["sounds"], json({"match", "tapUnit"}));

    const json& won = dumps[4];
    // Two more matches follow: 0_3_4 and 0_4_4 complete the queued B, then 0_3_5, 0_4_3 and 0_4_5
    // are the three C. That takes the count from 6 to 3 to 0.
    EXPECT_EQ(won["board"]["queue"], json({0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(won["board"]["amountUnit"], 0);
    EXPECT_EQ(won["board"]["tiles"], json::object());
    EXPECT_EQ(won["game"]["isWin"], true);
    // Taps are switched off as soon as the level is won.
    EXPECT_EQ(won["game"]["isClickable"], false);
}

}  // namespace
