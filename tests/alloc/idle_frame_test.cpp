// The idle-frame rule: once a board level or the level select's list stands still, its frames allocate
// nothing. A program of its own, because counting every allocation means replacing the global
// operator new.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "tests/alloc/CountingAllocator.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using IdleFrame = test::ClassicScene;

// A full board: every cell of the six layers holds a tile, so every tile, fader and grid is there.
TEST_F(IdleFrame, AFrameOfABoardLevelStandingStillAllocatesNothing) {
    writeClassic(1, test::Layers{test::firstCells(81), test::firstCells(64), test::firstCells(81),
                                 test::firstCells(64), test::firstCells(81), test::firstCells(64)});
    play(game::TypeGame::Classic, 1);
    runFor(2);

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

}  // namespace
