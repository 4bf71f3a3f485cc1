// The idle-frame rule: once a board level or the level select's list stands still, its frames allocate
// nothing. A program of its own, because counting every allocation means replacing the global
// operator new.
#include <gtest/gtest.h>

#include "platform/focus.h"
#include "platform/input.h"
#include "tests/alloc/CountingAllocator.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

class IdleFrame : public test::ClassicScene {
protected:
    // A full board: every cell of the six layers holds a tile, so every tile, fader and grid is there.
    void playAFullBoard() {
        writeClassic(1, test::Layers{test::firstCells(81), test::firstCells(64), test::firstCells(81),
                                     test::firstCells(64), test::firstCells(81), test::firstCells(64)});
        play(game::TypeGame::Classic, 1);
        runFor(2);
    }
};

TEST_F(IdleFrame, AFrameOfABoardLevelStandingStillAllocatesNothing) {
    playAFullBoard();

    const long before = test::allocations.load();
    ASSERT_GT(before, 0) << "the counter sees the level being built";
    runFrames(120);
    EXPECT_EQ(test::allocations.load() - before, 0);
}

// A list of 300 levels, scrolled by the wheel and come to rest: its rows stay as they stand.
TEST_F(IdleFrame, AFrameOfTheLevelSelectStandingStillAllocatesNothing) {
    game::GameStatic::dataSpec->levelClassic = 300;
    tap("OpenLevelsClassic");
    engine::input::wheel(-3);
    runFor(2);
    ASSERT_TRUE(shown("levelList"));

    const long before = test::allocations.load();
    runFrames(120);
    EXPECT_EQ(test::allocations.load() - before, 0);
}

// Shown by a key and left there, the ring follows its tile every frame and looks for a panel's first
// button coming into reach, over storage its first frames made.
TEST_F(IdleFrame, AFrameWithTheFocusRingShowingAllocatesNothing) {
    playAFullBoard();
    steps("key Right\n");
    runFor(1);
    ASSERT_TRUE(engine::focus::ring());

    const long before = test::allocations.load();
    runFrames(120);
    EXPECT_EQ(test::allocations.load() - before, 0);
}

}  // namespace
