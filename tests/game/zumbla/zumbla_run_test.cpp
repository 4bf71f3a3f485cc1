// The rhythm of a Zumbla run through the real scene: the fill, the advances of the chain and their
// quickening waits, gaps that travel, the end at the goal, and the moments when taps do not count.
#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/tween.h"
#include "tests/TableNames.h"
#include "tests/game/zumbla/ZumblaScene.h"

namespace {

using game::GameStatic;

// These tests run the real scene frame by frame and watch isClickable to follow the rhythm: it is
// true while the chain waits and false while it advances. Tiles are named "z" and a running
// number, and a batch's highest number leads it, so the first batch's last tile is the front of
// the whole chain. Time limits are a little longer than the wait they cover, so a stalled run
// fails instead of hanging.
class ZumblaRun : public test::ZumblaScene {
protected:
    // Every step the front tile (the last of the first batch) makes, as its travelled count, until
    // the run ends (or a limit).
    std::vector<std::int32_t> frontTileSteps(float limitSeconds) {
        // For a batch of 14 this is "z13".
        const std::string name = "z" + std::to_string(manager().amountIndexMovePerTimes - 1);
        std::vector<std::int32_t> counts{unit(name).currentIndexPath};
        // The condition is used as a per-frame observer: it records a count when it differs from
        // the last one, so the many frames between two advances add nothing.
        runUntil(
                [&] {
                    // Nothing is read once the run is over, so the final count of 88 has to be
                    // visible on a frame before isGameOver is set.
                    if (engine::Object* front = named(name); front && !manager().isGameOver) {
                        const std::int32_t now = front->get<game::Zumbla_Unit>()->currentIndexPath;
                        if (now != counts.back())
                            counts.push_back(now);
                    }
                    return manager().isGameOver;
                },
                limitSeconds);
        return counts;
    }
};

struct EndCase {
    std::int32_t batchSize;
    std::vector<std::int32_t> frontSteps;  // travelled points after its creation and each advance
};

std::ostream& operator<<(std::ostream& out, const EndCase& c) {
    return out << "k" << c.batchSize;
}

class ZumblaRunEnd : public ZumblaRun, public testing::WithParamInterface<EndCase> {};

// The fill's two advances count; the last step is cut short at the goal, where the run ends.
TEST_P(ZumblaRunEnd, TheFrontTileReachesTheGoalInItsLastShortenedStepAndTheRunEnds) {
    open(GetParam().batchSize);
    // The limit covers the slower case: with a batch of 14, the fill is followed by waits of 20,
    // 19.5, 19 and 18.5 seconds, 77 in all, plus about a second for each advance.
    EXPECT_EQ(frontTileSteps(120), GetParam().frontSteps);
    ASSERT_TRUE(manager().isGameOver);
    EXPECT_TRUE(GameStatic::isPause);
    EXPECT_FALSE(shown("End")) << "the marker hides at its first contact";
    EXPECT_FALSE(shown("clickButtonPause"));
    // This reading also empties the list, which lets the later check demand "gameOver" as the only
    // sound since the end.
    const std::vector<std::string> atTheEnd = sounds();
    EXPECT_EQ(atTheEnd.back(), "drop");

    runFor(0.5f);
    const std::string front = "z" + std::to_string(GetParam().batchSize - 1);
    // The goal is at y = 3, so a front tile below 2 has clearly left the path.
    EXPECT_LT(named(front)->position().y, 2) << "the chain falls";
    // The panel is looked for 1.45 s after the end and again at 1.55 s, which pins its appearance
    // to about a second and a half.
    runFor(0.95f);
    EXPECT_FALSE(shown("panelGameOver"));
    runFor(0.1f);
    EXPECT_TRUE(shown("panelGameOver"));
    EXPECT_FALSE(shown("pathParent"));
    EXPECT_EQ(sounds(), std::vector<std::string>{"gameOver"});
    runFor(0.2f);
    EXPECT_FALSE(shown(front)) << "the fallen chain is gone";
}

// 14 x 6 = 84, and a full step would lead to 98, so the last one covers only the 4 points left.
// With 17 the fifth count is 85 and 3 points remain.
INSTANTIATE_TEST_SUITE_P(BatchSizes, ZumblaRunEnd,
                         testing::Values(EndCase{14, {14, 28, 42, 56, 70, 84, 88}},
                                         EndCase{17, {17, 34, 51, 68, 85, 88}}),
                         test::rowName);

TEST_F(ZumblaRun, FillsThreeBatchesInThreeSecondsWithoutTaps) {
    open(15);
    EXPECT_FALSE(GameStatic::isPause);
    EXPECT_FALSE(GameStatic::isClickable);
    // open has already run the first frames, so the first batch is recorded in the grid while its
    // tiles are still moving in.
    EXPECT_EQ(chain().size(), 15u);
    runFor(1);
    EXPECT_EQ(chain().size(), 30u);
    EXPECT_FALSE(GameStatic::isClickable);
    runFor(1);
    EXPECT_EQ(chain().size(), 45u);
    EXPECT_FALSE(GameStatic::isClickable);
    runFor(1);
    EXPECT_TRUE(GameStatic::isClickable);
    const std::vector<test::ChainTile> tiles = chain();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // 45 tiles on indices 44 down to 0 leave no gap anywhere in the chain.
        EXPECT_EQ(tiles[i].index, 44 - static_cast<std::int32_t>(i));
        const engine::Vec3 at = named(tiles[i].name)->position();
        const engine::Vec3 point = manager().pathVt3[static_cast<std::size_t>(tiles[i].index)];
        EXPECT_NEAR(at.x, point.x, 1e-4f);
        EXPECT_NEAR(at.y, point.y, 1e-4f);
    }
    // The batches are z0 to z14, z15 to z29 and z30 to z44. A tile starts on the index of its
    // place in the batch, so z14 starts on 14 and two advances of 15 bring it to 44.
    EXPECT_EQ(tiles.front().name, "z14") << "the last tile of the first batch leads";
    EXPECT_EQ(tiles.back().name, "z30") << "the first tile of the third batch trails";
}

TEST_F(ZumblaRun, WaitsBetweenAdvancesShrinkByHalfASecondDownToTen) {
    play(14);
    std::vector<float> waits;
    // The wait reaches 10 seconds at n = 20. Two more rounds, where the formula alone would give
    // 9.5 and 9, show that it stays there.
    while (waits.size() < 23) {
        // Clearing the chain in each round keeps any tile from reaching the goal, which would end
        // the run long before 23 waits.
        for (engine::Object* tile : engine::findAllWithTag(GameStatic::TagUnit))
            engine::destroy(*tile);
        const double opened = engine::time();
        // The first and longest wait is 20 seconds, and the advance that follows takes about one,
        // hence the limits of 25 and 1.2.
        ASSERT_TRUE(runUntil([] { return !GameStatic::isClickable; }, 25));
        waits.push_back(static_cast<float>(engine::time() - opened));
        ASSERT_TRUE(runUntil([] { return GameStatic::isClickable; }, 1.2f));
        ASSERT_FALSE(manager().isGameOver);
    }
    for (std::size_t n = 0; n < waits.size(); ++n) {
        const float expected = std::max(20 - 0.5f * static_cast<float>(n), 10.0f);
        // The change is noticed only between frames, so a measured wait can be off by about one
        // frame.
        EXPECT_NEAR(waits[n], expected, 1.5f * app::scenarioFrame) << "wait " << n + 1;
    }
}

TEST_F(ZumblaRun, ATappedTileLeavesAGapThatTravelsWithTheChain) {
    play(16);
    const std::int32_t k = 16;
    // 48 tiles fill indices 47 down to 0, so the eleventh from the front stands on 37. After the
    // advance the gap must be at 53, with tiles on 52 and 54.
    const test::ChainTile taken = chain()[10];
    tap(taken.name);
    EXPECT_EQ(manager().unitAt(taken.index), nullptr);
    // The tap moves the tile from the chain to the queue: it gets another tag and its collider is
    // switched off, so it can't be hit again.
    EXPECT_EQ(unit(taken.name).object().tag(), GameStatic::TagPlayer);
    EXPECT_FALSE(unit(taken.name).boxCollider2D->enabled);

    ASSERT_TRUE(runUntil([] { return !GameStatic::isClickable; }, 21));
    runFor(1.1f);
    EXPECT_EQ(manager().unitAt(taken.index + k), nullptr) << "the gap moved on by one step";
    EXPECT_NE(manager().unitAt(taken.index + k - 1), nullptr);
    EXPECT_NE(manager().unitAt(taken.index + k + 1), nullptr);
    for (std::int32_t index = 0; index < k; ++index)
        EXPECT_NE(manager().unitAt(index), nullptr) << "the new batch fills index " << index;
    // Three batches and the new one make 64 tiles, less the one taken.
    EXPECT_EQ(chain().size(), static_cast<std::size_t>(4 * k - 1));
}

TEST_F(ZumblaRun, PausingDuringAnAdvanceAndContinuingFinishesTheAdvance) {
    play(14);
    ASSERT_TRUE(runUntil([] { return !GameStatic::isClickable; }, 21));
    // About half way through an advance of one second.
    runFor(0.5f);
    tap("clickButtonPause");
    EXPECT_EQ(engine::timeScale(), 0);
    // z13 is the front tile of a batch of 14.
    const engine::Vec3 midway = named("z13")->position();
    runFor(3);
    // Compared exactly, without a tolerance: at a time scale of 0 even the smallest movement is an
    // error.
    EXPECT_EQ(named("z13")->position(), midway) << "nothing moves while paused";
    EXPECT_FALSE(GameStatic::isClickable);

    tap("clickButtonContinue");
    EXPECT_EQ(engine::timeScale(), 1);
    // Only the remaining half second is allowed, so an advance that started again from the
    // beginning would miss the limit.
    ASSERT_TRUE(runUntil([] { return GameStatic::isClickable; }, 0.6f));
    for (const test::ChainTile& tile : chain()) {
        const engine::Vec3 point = manager().pathVt3[static_cast<std::size_t>(tile.index)];
        EXPECT_NEAR(named(tile.name)->position().x, point.x, 1e-4f) << tile.name;
        EXPECT_NEAR(named(tile.name)->position().y, point.y, 1e-4f) << tile.name;
        // currentIndexPath counts travelled points and the slot index starts at 0, so the two
        // differ by one: the tile on index 55 has travelled 56.
        EXPECT_EQ(unit(tile.name).currentIndexPath, tile.index + 1);
    }
    EXPECT_EQ(chain().front().index, 55) << "the front tile went on from 41 to 55";
}

// Moments when the chain's tiles ignore taps, each reached from a fresh run.
struct IgnoredTap {
    const char* moment;
    // A plain function pointer, so the lambdas in the table can't capture anything. They work
    // through the scene they are given and the static state.
    void (*reach)(test::ZumblaScene&);
};

std::ostream& operator<<(std::ostream& out, const IgnoredTap& c) {
    return out << c.moment;
}

class ZumblaIgnoredTaps : public ZumblaRun, public testing::WithParamInterface<IgnoredTap> {};

TEST_P(ZumblaIgnoredTaps, ATapOnAChainTileDoesNothing) {
    open(14);
    GetParam().reach(*this);
    const std::vector<test::ChainTile> before = chain();
    ASSERT_FALSE(before.empty());
    const test::ChainTile target = before[before.size() / 2];
    // The position is read right before the tap, because in some of these moments the tile is
    // moving. The middle of the chain is used so that the target has neighbours on both sides.
    const engine::Vec2 pixel = engine::worldToScreen(named(target.name)->position());
    steps("tapat " + std::to_string(pixel.x) + " " + std::to_string(pixel.y) + "\n");
    // An ignored tap leaves both ends untouched: the tile keeps its slot in the grid and all seven
    // queue values are still 0.
    EXPECT_EQ(manager().unitAt(target.index), named(target.name)) << GetParam().moment;
    EXPECT_EQ(manager().arrQueueValue, (std::array<std::int32_t, 7>{})) << GetParam().moment;
}

INSTANTIATE_TEST_SUITE_P(
        Moments, ZumblaIgnoredTaps,
        testing::Values(IgnoredTap{"during the fill", [](test::ZumblaScene& scene) { scene.runFor(1.5f); }},
                        IgnoredTap{"during an advance",
                                   [](test::ZumblaScene& scene) {
                                       scene.runUntil([] { return GameStatic::isClickable; }, 5);
                                       scene.runUntil([] { return !GameStatic::isClickable; }, 21);
                                       // Close to the end of the one-second advance, where the
                                       // tiles have nearly arrived but taps still don't count.
                                       scene.runFor(0.98f);
                                   }},
                        IgnoredTap{"while paused",
                                   [](test::ZumblaScene& scene) {
                                       scene.runUntil([] { return GameStatic::isClickable; }, 5);
                                       scene.tap("clickButtonPause");
                                   }},
                        IgnoredTap{"while the run ends",
                                   [](test::ZumblaScene& scene) {
                                       scene.runUntil([] { return GameStatic::isClickable; }, 5);
                                       // Ends the run directly instead of playing until the chain
                                       // reaches the goal. The short run after it keeps the tiles
                                       // close to the path when the tap comes.
                                       scene.manager().gameOver();
                                       scene.runFor(0.02f);
                                   }}),
        test::rowName);

}  // namespace
