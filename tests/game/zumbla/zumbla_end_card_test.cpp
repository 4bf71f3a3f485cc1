// The Zumbla game-over card says why the run ended and, as Endless's does, that a best score was
// beaten; and the burrow the chain comes out of stands wholly inside the view at every shape.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "game/state/GameStatic.h"
#include "platform/drawing.h"
#include "tests/TableNames.h"
#include "tests/game/ViewShapes.h"
#include "tests/game/zumbla/ZumblaScene.h"

namespace {

using game::GameStatic;

struct EndingCase {
    const char* name;
    std::int32_t bestBefore;
    bool fillTheTray;    // else the chain runs on to the goal
    const char* reason;  // the card's top line
    bool newBest;
};

std::ostream& operator<<(std::ostream& out, const EndingCase& c) {
    return out << c.name;
}

class ZumblaEnding : public test::ZumblaScene, public testing::WithParamInterface<EndingCase> {};

// One point first (three alike), then the run ends the row's way.
TEST_P(ZumblaEnding, TheCardSaysWhyTheRunEndedAndWhetherItBeatTheBest) {
    const EndingCase& c = GetParam();
    GameStatic::dataSpec->bestScoreZumbla = c.bestBefore;
    play(17);
    matchOnce();
    runFor(0.6f);
    ASSERT_EQ(manager().currentScore, 1);
    if (c.fillTheTray)
        tapDifferentAnimals(7);
    ASSERT_TRUE(runUntil([this] { return manager().isGameOver; }, 120));
    ASSERT_TRUE(runUntil([this] { return shown("panelGameOver"); }, 2));

    EXPECT_EQ(label("textRunEnd"), c.reason);
    EXPECT_EQ(label("textRunScore"), "Score 1");
    EXPECT_EQ(label("textRunNewBest"), c.newBest ? "New best score!" : "<none>");
}

INSTANTIATE_TEST_SUITE_P(
        Endings, ZumblaEnding,
        testing::Values(EndingCase{"TrayFullBeatingTheBest", 0, true, "The tray is full", true},
                        EndingCase{"TrayFullBelowTheBest", 5, true, "The tray is full", false},
                        EndingCase{"GoalReachedBeatingTheBest", 0, false, "The chain reached the goal", true},
                        EndingCase{"GoalReachedEqualToTheBest", 1, false, "The chain reached the goal",
                                   false}),
        test::rowName);

class ZumblaBurrow : public test::ZumblaScene, public testing::WithParamInterface<test::ViewShape> {
protected:
    engine::Vec2 screenPixels() const override {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }
};

TEST_P(ZumblaBurrow, StandsWhollyInsideTheView) {
    open(14);
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vec3 centre = camera.object().position();
    const engine::Vec2 half = camera.halfExtents();
    const engine::Object& burrow = *named("burrow");
    const engine::Vec2 size = burrow.get<engine::SpriteRenderer>()->size;
    const engine::Vec3 at = burrow.position();
    constexpr float slack = 1e-4f;
    EXPECT_GE(at.x - size.x / 2, centre.x - half.x - slack) << "cut at the left edge";
    EXPECT_LE(at.x + size.x / 2, centre.x + half.x + slack);
    EXPECT_GE(at.y - size.y / 2, centre.y - half.y - slack);
    EXPECT_LE(at.y + size.y / 2, centre.y + half.y + slack);
    EXPECT_LT(std::abs(at.y - manager().startPosition.y), 0.1f) << "by the entry point's row";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ZumblaBurrow, testing::ValuesIn(test::viewShapes), test::rowName);

}  // namespace
