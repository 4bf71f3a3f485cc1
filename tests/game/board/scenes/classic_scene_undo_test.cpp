// Undo and redo in the board scene, through its buttons: every kind of step taken back leaves the
// board exactly as it was before the step (the model, every tile's place and look, the boosters'
// counters), and done again exactly as it was after; a booster's use comes back; a new step drops
// what could be done again; and there is nothing to take back when a level starts.
#include <functional>

#include "game/ui/Theme.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/BoardSeen.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using game::TypeGame;
using test::Layers;

// Four rows of layer 0 and three tiles of layer 1 over its top left: taking a top tile uncovers some.
const Layers twoLayers{test::firstCells(36), {0, 1, 2}};

class ClassicUndo : public test::ClassicScene {
public:
    // Long enough for every flight, tint and vanish to end.
    void settle() { runFor(1); }

    std::vector<BoardTile> freeTilesOf(std::int32_t value) const {
        std::vector<BoardTile> free;
        for (const BoardTile& tile : boardTiles())
            if (tile.free && tile.value == value)
                free.push_back(tile);
        return free;
    }
    // An animal with at least `count` free tiles.
    std::int32_t animalWithFree(std::size_t count) const {
        for (const BoardTile& tile : boardTiles())
            if (freeTilesOf(tile.value).size() >= count)
                return tile.value;
        ADD_FAILURE() << "no animal has " << count << " free tiles";
        return 0;
    }
    void tapFirstFree() {
        for (const BoardTile& tile : boardTiles())
            if (tile.free) {
                tap(tile.name);
                return;
            }
    }
    // The history's part of the dump's "fair" section.
    nlohmann::json fair() {
        const nlohmann::json section = steps("dump\n").at(0)["fair"];
        return {{"history", section["history"]}, {"redo", section["redo"]}, {"undos", section["undos"]}};
    }
    const engine::CanvasGroup& undoLook() const { return *named("ButtonUndo")->get<engine::CanvasGroup>(); }
};

struct StepCase {
    const char* name;
    std::function<void(ClassicUndo&)> prepare;  // the board before the step
    std::function<void(ClassicUndo&)> step;
};

std::ostream& operator<<(std::ostream& out, const StepCase& row) {
    return out << row.name;
}

const StepCase stepCases[] = {
        {"ATapThatUncoversTiles", [](ClassicUndo&) {}, [](ClassicUndo& scene) { scene.tapFirstFree(); }},
        {"ATapThatMakesThree",
         [](ClassicUndo& scene) {
             const auto free = scene.freeTilesOf(scene.animalWithFree(3));
             scene.tap(free[0].name);
             scene.tap(free[1].name);
         },
         [](ClassicUndo& scene) { scene.tapFirstFree(); }},
        {"AnAutoMatch", [](ClassicUndo& scene) { scene.tapFirstFree(); },
         [](ClassicUndo& scene) { scene.tap("ButtonMatch3Script"); }},
        {"AShuffle", [](ClassicUndo&) {},
         [](ClassicUndo& scene) {
             scene.tap("ButtonRefreshScript");
             scene.runFor(1);
         }},
};

class ClassicUndoSteps : public ClassicUndo, public testing::WithParamInterface<StepCase> {};

TEST_P(ClassicUndoSteps, UndoRestoresTheBoardBeforeTheStepAndRedoTheBoardAfterIt) {
    writeClassic(1, twoLayers);
    play(TypeGame::Classic, 1);
    GetParam().prepare(*this);
    settle();
    const test::BoardSeen before = test::seeBoard();
    GetParam().step(*this);
    settle();
    const test::BoardSeen after = test::seeBoard();
    ASSERT_NE(after.cells, before.cells) << "the step changed the board";

    tap("ButtonUndo");
    settle();
    test::expectSameBoard(test::seeBoard(), before, "taken back");
    EXPECT_TRUE(shown("ButtonRedo"));
    EXPECT_TRUE(game::GameStatic::isClickable);

    tap("ButtonRedo");
    settle();
    test::expectSameBoard(test::seeBoard(), after, "done again");
    EXPECT_FALSE(shown("ButtonRedo"));

    tap("ButtonUndo");
    settle();
    test::expectSameBoard(test::seeBoard(), before, "taken back again");
}

INSTANTIATE_TEST_SUITE_P(Steps, ClassicUndoSteps, testing::ValuesIn(stepCases), test::rowName);

TEST_F(ClassicUndo, TakenBackWhileTheThreeStillVanishTheyComeBackWhole) {
    writeClassic(1, twoLayers);
    play(TypeGame::Classic, 1);
    const auto free = freeTilesOf(animalWithFree(3));
    tap(free[0].name);
    tap(free[1].name);
    settle();
    const test::BoardSeen before = test::seeBoard();
    ASSERT_EQ(before.queue[1], free[0].value) << "two of the animal wait in the tray";
    tap(free[2].name);
    runFrames(3);
    tap("ButtonUndo");
    settle();
    test::expectSameBoard(test::seeBoard(), before, "taken back in flight");
}

// The top layer is still sliding in when taps first count: a tile taken back then must still land in
// its own cell of the layer, where the grid of 8 columns of board cells puts it.
TEST_F(ClassicUndo, ATileTakenBackWhileItsLayerStillSlidesInLandsInItsCell) {
    writeClassic(1, twoLayers);
    enter(TypeGame::Classic, 1);
    for (int frame = 0; frame < 120 && !game::GameStatic::isClickable; ++frame)
        runFrames(1);
    ASSERT_TRUE(game::GameStatic::isClickable);
    const engine::Object& layer = *named("panelMatrix1");
    ASSERT_GT(std::abs(layer.position().x - named("positionMatrixMoveTo1")->position().x), 0.1f)
            << "the layer is still on its way";
    tap("1_0_2");
    tap("ButtonUndo");
    settle();
    const engine::Vec2 cell = game::ui::theme::boardCellSize;
    const engine::Vec3 expected{layer.position().x + (2 - 3.5f) * cell.x, layer.position().y + 3.5f * cell.y,
                                0};
    EXPECT_TRUE(test::closeTo(named("1_0_2")->position(), expected))
            << named("1_0_2")->position().x << ", " << named("1_0_2")->position().y;
}

struct BoosterCase {
    const char* name;
    const char* button;
    std::function<void(ClassicUndo&)> use;  // one use, down to the board at rest
};

std::ostream& operator<<(std::ostream& out, const BoosterCase& row) {
    return out << row.name;
}

const BoosterCase boosterCases[] = {
        {"AutoMatch", "ButtonMatch3Script",
         [](ClassicUndo& scene) {
             scene.tapFirstFree();
             scene.tap("ButtonMatch3Script");
             scene.settle();
         }},
        {"Shuffle", "ButtonRefreshScript",
         [](ClassicUndo& scene) {
             scene.tap("ButtonRefreshScript");
             scene.settle();
         }},
};

class ClassicUndoBoosters : public ClassicUndo, public testing::WithParamInterface<BoosterCase> {};

TEST_P(ClassicUndoBoosters, AnUndoGivesAUsedUpBoosterItsLastUseBack) {
    writeClassic(1, Layers{test::firstCells(45)});
    play(TypeGame::Classic, 1);
    for (std::int32_t use = 0; use < game::GameStatic::plusSupport; ++use)
        GetParam().use(*this);
    const engine::Object& button = *named(GetParam().button);
    const engine::CanvasGroup& look = *button.get<game::BoosterButtonScript>()->canvasGroup;  // the face's fader
    ASSERT_EQ(button.getInChildren<engine::Text>()->text, "0");
    ASSERT_FALSE(look.interactable);

    tap("ButtonUndo");
    settle();
    EXPECT_EQ(button.getInChildren<engine::Text>()->text, "1");
    EXPECT_TRUE(look.interactable);
    EXPECT_FLOAT_EQ(look.alpha, 1);

    GetParam().use(*this);
    EXPECT_EQ(button.getInChildren<engine::Text>()->text, "0") << "pressed again, it spends its use";
    EXPECT_FALSE(look.interactable);
}

INSTANTIATE_TEST_SUITE_P(Boosters, ClassicUndoBoosters, testing::ValuesIn(boosterCases), test::rowName);

TEST_F(ClassicUndo, ANewStepAfterAnUndoDropsWhatCouldBeDoneAgain) {
    writeClassic(1, twoLayers);
    play(TypeGame::Classic, 1);
    tapFirstFree();
    tapFirstFree();
    settle();
    EXPECT_EQ(fair(), (nlohmann::json{{"history", 2}, {"redo", 0}, {"undos", 0}}));
    tap("ButtonUndo");
    settle();
    EXPECT_EQ(fair(), (nlohmann::json{{"history", 1}, {"redo", 1}, {"undos", 1}}));
    EXPECT_TRUE(shown("ButtonRedo"));

    tapFirstFree();
    settle();
    EXPECT_EQ(fair(), (nlohmann::json{{"history", 2}, {"redo", 0}, {"undos", 1}}));
    EXPECT_FALSE(shown("ButtonRedo"));
    const test::BoardSeen now = test::seeBoard();
    manager().clickButtonRedo();
    settle();
    test::expectSameBoard(test::seeBoard(), now, "a redo with nothing to do again");
}

TEST_F(ClassicUndo, AtTheStartThereIsNothingToTakeBack) {
    writeClassic(1, twoLayers);
    play(TypeGame::Classic, 1);
    EXPECT_FALSE(undoLook().interactable) << "greyed";
    EXPECT_LT(undoLook().alpha, 1);
    EXPECT_FALSE(shown("ButtonRedo"));
    const test::BoardSeen start = test::seeBoard();
    tap("ButtonUndo");
    manager().clickButtonUndo();
    settle();
    test::expectSameBoard(test::seeBoard(), start, "undo at the start");
    EXPECT_EQ(fair(), (nlohmann::json{{"history", 0}, {"redo", 0}, {"undos", 0}}));
    EXPECT_TRUE(game::GameStatic::isClickable);

    tapFirstFree();
    EXPECT_TRUE(undoLook().interactable);
    EXPECT_FLOAT_EQ(undoLook().alpha, 1);
}

}  // namespace
