// The board tile made from its template, tapped through the screen as a player taps it.
#include <gtest/gtest.h>

#include "tests/game/board/BoardKit.h"

namespace {

using game::GameStatic;
using game::MatrixStatic;

class Tile : public testing::Test, protected test::BoardKit {};

TEST_F(Tile, ATileWithNothingAboveIsFreeByTheTemplateDefaults) {
    // Cell (x, y) of a 9 by 9 layer lies under cells x - 1 to x and y - 1 to y of an 8 by 8 one,
    // so only rows and columns 3 and 4 could cover (4, 4); neither of the other tiles is there.
    fill({{0, 4, 4, 1}, {3, 0, 0, 2}, {5, 7, 7, 3}});
    for (auto [matrix, x, y] : {std::array{0, 4, 4}, std::array{3, 0, 0}, std::array{5, 7, 7}}) {
        const game::UnitScript& tile = unit(matrix, x, y);
        EXPECT_TRUE(tile.canvasGroup->interactable);
        EXPECT_TRUE(tile.canvasGroup->blocksRaycasts);
        EXPECT_FLOAT_EQ(tile.canvasGroup->alpha, 1);
        EXPECT_EQ(tile.spriteAnimal->color, engine::Color::white());
        EXPECT_EQ(tile.background->color, engine::Color::white());
        EXPECT_EQ(tile.matrix, matrix);
        EXPECT_EQ(tile.x, x);
        EXPECT_EQ(tile.y, y);
    }
}

TEST_F(Tile, EveryTileOfALevelShowsTheLevelsBackgroundPlateFromItsFirstFrame) {
    GameStatic::initialise();
    // The index has to be set before fill, as the plate is compared without running a frame
    // afterwards.
    GameStatic::indexBackgroundUnit = 1;
    fill({{0, 4, 4, 1}, {1, 0, 0, 1}});
    // Without a plate the comparisons below would match null with null.
    ASSERT_TRUE(GameStatic::getBackgroundUnit());
    EXPECT_EQ(unit(0, 4, 4).background->sprite, GameStatic::getBackgroundUnit());
    EXPECT_EQ(unit(1, 0, 0).background->sprite, GameStatic::getBackgroundUnit());
    EXPECT_EQ(unit(0, 4, 4).background->sprite->path, "BackgroundUnit/1");
}

TEST_F(Tile, ACoveredTileTappedShakesSilentlyAndStaysOnTheBoard) {
    fill({{0, 4, 4, 1}, {1, 3, 3, 2}});
    engine::Object& covered = tile(0, 4, 4);
    tapOnScreen(covered);
    // 0.05 s falls within the shake, and the 0.35 s reached below lies after its end.
    runFor(0.05f);
    EXPECT_NE(covered.local().rotation, 0) << "mid-shake";
    EXPECT_EQ(valueAt(0, 4, 4), 1);
    EXPECT_EQ(queue()[0], 0);
    EXPECT_TRUE(sounds().empty());
    runFor(0.3f);
    EXPECT_FLOAT_EQ(covered.local().rotation, 0) << "back upright";

    engine::Object& taken = tile(1, 3, 3);
    tapOnScreen(taken);
    runFor(GameStatic::timeMoveFast);
    tapOnScreen(taken);
    // The same 0.05 s after a tap at which the covered tile was tilted.
    runFor(0.05f);
    EXPECT_EQ(taken.local().rotation, 0) << "a tile in the queue never shakes";
}

TEST_F(Tile, AFreeTileTappedOnScreenFliesToTheQueueWithTheTapSound) {
    fill({{0, 4, 4, 1}, {0, 0, 0, 2}, {0, 8, 8, 2}});
    tapOnScreen(tile(0, 4, 4));
    // The queue and the board are checked right after the tap, without waiting for the flight to
    // end.
    EXPECT_EQ(queue()[0], 1);
    EXPECT_EQ(valueAt(0, 4, 4), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"tapUnit"});
}

TEST_F(Tile, ACoveredTileIsGreyAndIgnoresTapsUntilItsLastCoverLeaves) {
    // The covered tile's centre is a corner of the four 8 × 8 cells over it; two of them hold tiles.
    fill({{0, 4, 4, 1}, {1, 3, 3, 2}, {1, 4, 4, 3}});
    EXPECT_EQ(unit(0, 4, 4).spriteAnimal->color, GameStatic::colorFade);
    tapOnScreen(tile(0, 4, 4));
    EXPECT_EQ(valueAt(0, 4, 4), 1);
    EXPECT_EQ(queue()[0], 0);

    tapOnScreen(tile(1, 3, 3));
    runFor(GameStatic::timeMoveFast);
    EXPECT_FALSE(isFree(0, 4, 4)) << "still under (1; 4, 4)";
    tapOnScreen(tile(1, 4, 4));
    // The two are checked apart: being free right after the tap, being white once timeMoveToQueue
    // has passed.
    EXPECT_TRUE(isFree(0, 4, 4)) << "tappable in the tap that removed its last cover";
    runFor(GameStatic::timeMoveToQueue);
    EXPECT_EQ(unit(0, 4, 4).spriteAnimal->color, engine::Color::white());
    tapOnScreen(tile(0, 4, 4));
    EXPECT_EQ(queue(), (std::vector<std::int32_t>{2, 3, 1, 0, 0, 0, 0}));
}

TEST_F(Tile, ATileTappedTwiceQuicklyIsTakenOnce) {
    fill({{0, 4, 4, 1}, {0, 0, 0, 2}, {0, 8, 8, 2}});
    // Taken once, before the first press, so both presses land where the tile lay and not where it
    // has flown to.
    engine::Vec2 pixel = engine::worldToScreen(tile(0, 4, 4).position());
    // No frame runs between the presses, so the second comes before the flight can have moved the
    // tile.
    for (int press = 0; press < 2; ++press) {
        engine::input::pointerDown(pixel);
        engine::input::pointerUp(pixel);
    }
    engine.frame(test::frameSeconds);
    EXPECT_EQ(queue(), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"tapUnit"});
}

TEST_F(Tile, TapsWhileTheBoardRefusesThemDoNothingAndMakeNoSound) {
    fill({{0, 4, 4, 1}, {0, 0, 0, 2}, {0, 8, 8, 2}});
    // Set after fill, so the board is complete and only this flag refuses the tap.
    GameStatic::isClickable = false;
    tapOnScreen(tile(0, 4, 4));
    EXPECT_EQ(valueAt(0, 4, 4), 1);
    EXPECT_EQ(queue()[0], 0);
    EXPECT_TRUE(sounds().empty());
    // The refusal leaves the tile itself free; it is the board that says no.
    EXPECT_TRUE(isFree(0, 4, 4));
}

TEST_F(Tile, TilesAreLeftOutOfTheDumpsShownList) {
    fill({{0, 4, 4, 1}});
    EXPECT_FALSE(tile(0, 4, 4).listedInDump());
    EXPECT_EQ(tile(0, 4, 4).name(), "0_4_4");
}

}  // namespace
