// The finger and the moving chain: presses made in every frame from just before the countdown's end
// to the end of the advance, at the pixel where a chain tile was drawn, through real hit-testing, with
// the finger held down for a few frames. Each press takes exactly the tile that was under the finger
// when it went down, or nothing; none takes anything while the chain moves, and no press takes more
// than one tile.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/input.h"
#include "tests/game/zumbla/ZumblaScene.h"

namespace {

using game::GameStatic;

constexpr int framesBeforeTheEnd = 3;
constexpr int holdFrames = 4;  // a finger rests on the glass a little while

class ZumblaFinger : public test::ZumblaScene {
protected:
    // The tiles of the queue, by name.
    std::set<std::string> inTheQueue() const {
        std::set<std::string> names;
        for (const std::string& name : queueNames())
            if (!name.empty())
                names.insert(name);
        return names;
    }
};

TEST_F(ZumblaFinger, APressTakesTheTileUnderTheFingerWhenItWentDownOrNothing) {
    play(15);
    const float countdown = manager().timeDelayMoveUp;
    runFrames(static_cast<int>(countdown * 60 + 0.5f) - framesBeforeTheEnd - 1);
    ASSERT_TRUE(GameStatic::isClickable);

    std::vector<engine::Vec2> heldDown;  // presses not yet released, oldest first
    int pressesTaken = 0;
    int pressesWhileMoving = 0;
    bool advanced = false;
    // Until the first taps after the advance, short of filling the tray.
    for (int frame = 0; frame < 200 && inTheQueue().size() < 6; ++frame) {
        const std::vector<test::ChainTile> tiles = chain();
        ASSERT_GT(tiles.size(), static_cast<std::size_t>(frame % 20));
        const test::ChainTile& target = tiles[tiles.size() - 1 - static_cast<std::size_t>(frame % 20)];
        engine::Object* tile = named(target.name);
        const engine::Vec2 pixel = engine::worldToScreen(tile->position());
        const engine::Object* underTheFinger = engine::input::hitTest(pixel);
        const bool moving = !tile->get<game::Zumbla_Unit>()->standsOnItsPoint();
        const std::set<std::string> before = inTheQueue();

        engine::input::pointerDown(pixel);
        heldDown.push_back(pixel);
        if (heldDown.size() > holdFrames) {
            engine::input::pointerUp(heldDown.front());
            heldDown.erase(heldDown.begin());
        }
        runFrames(1);
        advanced = advanced || !GameStatic::isClickable;

        std::vector<std::string> added;
        for (const std::string& name : inTheQueue())
            if (!before.count(name))
                added.push_back(name);
        if (added.empty())
            continue;
        ++pressesTaken;
        EXPECT_EQ(added, std::vector<std::string>{target.name}) << "frame " << frame;
        EXPECT_EQ(underTheFinger, tile) << "frame " << frame << ": the tile was not under the finger";
        pressesWhileMoving += moving ? 1 : 0;
    }
    ASSERT_TRUE(advanced) << "the window reached the advance";
    EXPECT_EQ(pressesWhileMoving, 0) << "no tile is taken on its way along the path";
    EXPECT_GE(pressesTaken, framesBeforeTheEnd) << "the presses before the end were taken";
    EXPECT_EQ(static_cast<int>(inTheQueue().size() + 3 * static_cast<std::size_t>(manager().currentScore)),
              pressesTaken)
            << "one tile a taken press, no more";
}

}  // namespace
