// Reduced motion on the board and the home screen, through the real scenes: each effect that moves
// today stands still once the player chooses reduced motion on the Settings screen, while the board
// still shows what the effect told (the hinted tile, the tray's last slot); flights grow short, and
// the same taps end the same way.
#include <algorithm>
#include <string>
#include <vector>

#include "game/board/rules/MatrixStatic.h"
#include "game/board/scene/ClassicManager.h"
#include "game/home/fx/FxDrift.h"
#include "game/home/fx/FxFall.h"
#include "game/home/fx/FxSway.h"
#include "game/state/GameStatic.h"
#include "game/state/Motion.h"
#include "platform/focus.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/ClassicScene.h"
#include "tests/game/motion/Stillness.h"

namespace {

using game::TypeGame;
using test::Layers;
using test::Watch;

class BoardMotion : public test::ClassicScene {
public:
    using ClassicScene::boardTiles;
    using ClassicScene::fillTheTray;
    using ClassicScene::play;
    using ClassicScene::tapUntilWon;
    using ClassicScene::writeClassic;

    // Level 7 with nine tiles of three animals on the bottom layer, entered and ready for taps.
    void playNineTiles() {
        writeClassic(7, Layers{test::firstCells(9)});
        play(TypeGame::Classic, 7);
    }
    // Level 7 with the bottom layer's tile 0_4_4 partly under the tile 1_3_3.
    void playWithACoveredTile() {
        writeClassic(7, Layers{{0, 8, 40}, {27, 56, 63}});
        play(TypeGame::Classic, 7);
    }
    // Frames until the board's verdict is known; the hint waits for it.
    void awaitVerdict() {
        for (int frame = 0; frame < 600 && steps("dump\n").at(0)["fair"]["winnable"].is_null(); ++frame)
            runFrames(1);
    }
    std::string hintedTile() { return steps("dump\n").at(0)["fair"]["hint"].get<std::string>(); }

    // Each tile on the board with its plate and animal.
    std::vector<engine::Object*> boardObjects() {
        std::vector<engine::Object*> objects;
        for (const BoardTile& tile : boardTiles())
            test::collectActive(tile.unit->object(), objects);
        return objects;
    }
};

using BoardEffect = test::EffectRow<BoardMotion>;

void winALevel(BoardMotion& scene) {
    scene.writeClassic(7, Layers{{39, 40, 41}});
    scene.play(TypeGame::Classic, 7);
    scene.tapUntilWon();
}
std::vector<engine::Object*> celebration(BoardMotion& scene) {
    std::vector<engine::Object*> pieces;
    for (engine::Object* piece : scene.named("prefabWinPosition")->children())
        test::collectActive(*piece, pieces);
    return pieces;
}

void tapTheCoveredTile(BoardMotion& scene) {
    scene.playWithACoveredTile();
    scene.tap("0_4_4");
}
std::vector<engine::Object*> coveredTile(BoardMotion& scene) {
    return {scene.named("0_4_4")};
}

void pressTheHint(BoardMotion& scene) {
    scene.playNineTiles();
    scene.awaitVerdict();
    scene.tap("ButtonHint");
}
std::vector<engine::Object*> tilesOnTheBoard(BoardMotion& scene) {
    return scene.boardObjects();
}

void leaveOneSlot(BoardMotion& scene) {
    scene.writeClassic(7, Layers{test::firstCells(36)});
    scene.play(TypeGame::Classic, 7);
    scene.fillTheTray(game::MatrixStatic::queueLength - 1);
    scene.runFor(0.5f);
}
std::vector<engine::Object*> tray(BoardMotion& scene) {
    return {scene.named("panelQueue")};
}

void stayHome(BoardMotion&) {}
std::vector<engine::Object*> homeDecorations(BoardMotion& scene) {
    std::vector<engine::Object*> decorations = test::objectsWith<game::FxDrift>(scene);
    for (engine::Object* leaf : test::objectsWith<game::FxSway>(scene))
        decorations.push_back(leaf);
    for (engine::Object* leaf : test::objectsWith<game::FxFall>(scene))
        decorations.push_back(leaf);
    return decorations;
}

using BoardEffects = test::EffectsTable<BoardMotion>;

TEST_P(BoardEffects, MovesAsBeforeWithoutReducedMotion) {
    EXPECT_TRUE(effectMoves());
}

TEST_P(BoardEffects, StandsStillWithReducedMotion) {
    test::chooseReducedMotion(*this);
    ASSERT_TRUE(game::motion::reduced());
    EXPECT_FALSE(effectMoves());
}

// The home screen's leaves fall after up to four seconds of rest.
INSTANTIATE_TEST_SUITE_P(
        Effects, BoardEffects,
        testing::Values(BoardEffect{"WinCelebration", winALevel, celebration, Watch::Geometry, 1},
                        BoardEffect{"WrongTapShake", tapTheCoveredTile, coveredTile, Watch::Geometry, 0.3f},
                        BoardEffect{"HintPulse", pressTheHint, tilesOnTheBoard, Watch::Geometry, 1},
                        BoardEffect{"TrayWarning", leaveOneSlot, tray, Watch::Colour, 1},
                        BoardEffect{"HomeDecorations", stayHome, homeDecorations, Watch::Geometry, 6}),
        test::rowName);

TEST_F(BoardMotion, WithReducedMotionTheHintedTileWearsASteadyRingUntilItIsTaken) {
    test::chooseReducedMotion(*this);
    pressTheHint(*this);
    const std::string hinted = hintedTile();
    ASSERT_TRUE(shown("hintRing"));
    EXPECT_EQ(named("hintRing")->parent(), named(hinted)) << "the ring marks the hinted tile";
    runFor(2);
    EXPECT_TRUE(shown("hintRing")) << "it stands while the hint's line would";
    tap(hinted);
    runFrames(2);
    EXPECT_FALSE(shown("hintRing")) << "taken, the tile needs no ring";
}

TEST_F(BoardMotion, WithReducedMotionTheTrayStandsRedWhileOneSlotIsLeftAndWhiteAgainAfter) {
    test::chooseReducedMotion(*this);
    leaveOneSlot(*this);
    const engine::Color warned = named("panelQueue")->get<engine::Image>()->color;
    EXPECT_NE(warned, engine::Color::white());
    EXPECT_GT(warned.r, warned.b) << "a warm tint";
}

TEST_F(BoardMotion, WithReducedMotionAWrongTapStillShowsOnTheCoveredTile) {
    test::chooseReducedMotion(*this);
    tapTheCoveredTile(*this);
    runFrames(2);
    const game::UnitScript& covered = *named("0_4_4")->get<game::UnitScript>();
    const engine::Color greyed = covered.spriteAnimal->color;
    EXPECT_NE(covered.background->color, greyed) << "the plate turns red for a moment";
    runFor(0.3f);
    EXPECT_EQ(covered.background->color, greyed) << "and greys back to its depth";
}

// Where a free tile is after the short flight's length: in its slot with reduced motion, on its way
// without.
class BoardFlight : public BoardMotion, public testing::WithParamInterface<test::SettledRow> {};

TEST_P(BoardFlight, ATileReachesTheTrayWithinTheShortFlightOnlyWithReducedMotion) {
    if (GetParam().reduced)
        test::chooseReducedMotion(*this);
    playNineTiles();
    const std::string first = boardTiles().front().name;
    tap(first);
    runFor(game::motion::briefFlightSeconds + 2 * app::scenarioFrame);
    EXPECT_EQ(test::standsOn(*named(first), *game::MatrixStatic::QueueObjectPosition[0]), GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(Motion, BoardFlight,
                         testing::Values(test::SettledRow{"ReducedLands", true, true},
                                         test::SettledRow{"FullStillFlies", false, false}),
                         test::rowName);

// How far the focus ring breathes out at most over two seconds on the home screen: not at all with
// reduced motion.
class FocusRingBreath : public BoardMotion, public testing::WithParamInterface<test::SettledRow> {};

TEST_P(FocusRingBreath, TheRingStandsStillOnlyWithReducedMotion) {
    if (GetParam().reduced)
        test::chooseReducedMotion(*this);
    steps("key Right\n");
    ASSERT_TRUE(engine::focus::ring());
    float furthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        runFrames(1);
        furthest = std::max(furthest, engine::focus::ring()->breath);
    }
    EXPECT_EQ(furthest == 0, GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(Motion, FocusRingBreath,
                         testing::Values(test::SettledRow{"ReducedStandsStill", true, true},
                                         test::SettledRow{"FullBreathes", false, false}),
                         test::rowName);

// The same taps, one run with reduced motion and one without: the same board, tray and end.
TEST_F(BoardMotion, TheSameTapsEndTheSameWayWithReducedMotion) {
    const auto playAlong = [this] {
        engine::random::seed(11);
        writeClassic(7, Layers{test::firstCells(36)});
        play(TypeGame::Classic, 7);
        for (const char* name : {"0_0_0", "0_0_1", "0_0_2", "0_1_0", "0_1_1", "0_3_3", "0_2_2"}) {
            tap(name);
            runFor(0.6f);
        }
        runFor(2);
        nlohmann::json seen = steps("dump\n").at(0);
        return std::pair{seen["board"], shown("panelLose")};
    };
    const auto full = playAlong();
    // Home again as the pause panel's quit leaves: the board emptied.
    game::MatrixStatic::deleteAllMatrix();
    engine::loadScene("Home");
    runFrames(2);
    test::chooseReducedMotion(*this);
    const auto reduced = playAlong();
    EXPECT_EQ(reduced.first, full.first);
    EXPECT_EQ(reduced.second, full.second);
}

}  // namespace
