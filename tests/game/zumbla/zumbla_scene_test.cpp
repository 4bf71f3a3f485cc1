// The Zumbla scene as a whole: the fitted view on every portrait shape, the best score saved only
// when beaten and shown at home, the ways out leaving nothing behind, play again, and the dump.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/Dump.h"
#include "game/state/GameStatic.h"
#include "platform/drawing.h"
#include "platform/timing.h"
#include "platform/tween.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/zumbla/ZumblaScene.h"

namespace {

using game::GameStatic;

// Plays the real scene through the shared fixture and checks it from the outside: world boxes,
// drawing order, labels, the save file and the state dump. Tests that vary by case take a row
// struct as their parameter, and the row's name labels the case. A test that only looks at the
// layout opens the scene, while one that taps tiles first waits for the fill to end, when taps
// begin to count. Runs are ended on purpose by sending seven different animals to the queue.
struct Screen {
    const char* name;
    engine::Vec2 pixels;
};

// GoogleTest prints a failing row through this; without it the message would show the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Screen& c) {
    return out << c.name;
}

class ZumblaView : public test::ZumblaScene, public testing::WithParamInterface<Screen> {
protected:
    // The parameter is set before the fixture is built, so it can already be read during set-up.
    engine::Vec2 screenPixels() const override { return GetParam().pixels; }
};

// The world box an object's picture covers.
struct Box {
    // The order matters: the boxes below are filled by position, left and right first, then bottom
    // and top.
    float left, right, bottom, top;
};

// The position is the picture's centre, so half the size goes to each side: a width of 9 at x 0
// covers -4.5 to 4.5. The size is passed in because the tray keeps it in a sprite renderer and the
// bar in an image. No scale is applied.
Box boxOf(const engine::Object& object, engine::Vec2 size) {
    const engine::Vec3 at = object.position();
    return {at.x - size.x / 2, at.x + size.x / 2, at.y - size.y / 2, at.y + size.y / 2};
}

TEST_P(ZumblaView, ShowsThePathWithTheBarAboveAndTheQueueBelow) {
    open(14);
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vec3 centre = camera.object().position();
    const engine::Vec2 half = camera.halfExtents();
    const Box view{centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y};
    // These four limits are the area kept for the path, 9 units wide and 11 high, and the view has
    // to contain all of it.
    EXPECT_LE(view.left, -4.5f);
    EXPECT_GE(view.right, 4.5f);
    EXPECT_LE(view.bottom, -7.5f);
    EXPECT_GE(view.top, 3.5f);

    const engine::Object& tray = *named("panelQueue");
    const Box queue = boxOf(tray, tray.get<engine::SpriteRenderer>()->size);
    EXPECT_LT(queue.top, -7.5f) << "the queue lies below the path";
    EXPECT_GE(queue.bottom, view.bottom);
    EXPECT_LE(queue.right, view.right);
    const engine::Image& bar = *manager().imageProcess;
    const Box countdown = boxOf(bar.object(), bar.size);
    EXPECT_GT(countdown.bottom, 3.5f) << "the bar lies above the path";
    EXPECT_LE(countdown.top, view.top);
    EXPECT_LE(countdown.right, view.right);
}

// At exactly 9 units wide, these screens would show 12, 16 and 19.5 units of height. The first
// therefore leaves the least room for the bar and the queue around the 11 units of the path.
INSTANTIATE_TEST_SUITE_P(Shapes, ZumblaView,
                         testing::Values(Screen{"ThreeByFour", {1536, 2048}},
                                         Screen{"NineBySixteen", {1080, 1920}},
                                         Screen{"NineByNineteenAndAHalf", {1080, 2340}}),
                         test::rowName);

// Back to front: the background, the track, the tiles, then the interface over the world.
TEST_P(ZumblaView, DrawsTheBackgroundBehindTheTrackAndTheChainUnderTheInterface) {
    play(14);
    std::vector<engine::DrawItem> items;
    // The items come in drawing order, so a lower index lies further back and the positions can be
    // compared directly.
    engine::collectDrawItems(items);
    // Gives the index of the first match. EXPECT is used because ASSERT returns without a value,
    // which a lambda that returns an index cannot do.
    auto firstOf = [&](auto matches) {
        const auto found = std::find_if(items.begin(), items.end(), matches);
        EXPECT_NE(found, items.end());
        return found - items.begin();
    };
    const auto background =
            firstOf([](const engine::DrawItem& item) { return item.object->name() == "Background"; });
    // Some items may carry no sprite, so the pointer is tested before its path is read.
    const auto track = firstOf([](const engine::DrawItem& item) {
        return item.sprite && item.sprite->path == "Zumbla/pathRow";
    });
    const auto tile = firstOf([](const engine::DrawItem& item) { return item.object->name() == "z0"; });
    const auto bar =
            firstOf([](const engine::DrawItem& item) { return item.object->name() == "imageProcess"; });
    EXPECT_EQ(background, 0);
    EXPECT_LT(background, track);
    EXPECT_LT(track, tile);
    EXPECT_LT(tile, bar);
    EXPECT_EQ(items[static_cast<std::size_t>(background)].kind, engine::DrawItem::Kind::Sprite);
}

// A row gives the best score before and after a run of one point, and whether the end of that run
// writes the save file.
struct BestCase {
    const char* name;
    std::int32_t bestBefore;
    std::int32_t bestAfter;
    bool saves;
};

std::ostream& operator<<(std::ostream& out, const BestCase& c) {
    return out << c.name;
}

class ZumblaBest : public test::ZumblaScene, public testing::WithParamInterface<BestCase> {};

// A run of one point, ended by seven different animals in the queue. The Classic level is changed in
// memory only, so the file shows whether anything was saved.
TEST_P(ZumblaBest, IsSavedOnlyWhenBeatenAndShownAtHome) {
    const BestCase& c = GetParam();
    // Set and saved before the scene opens, so that the file and the scene's label both start from
    // the row's value.
    GameStatic::dataSpec->bestScoreZumbla = c.bestBefore;
    GameStatic::saveData();
    play(15);
    EXPECT_EQ(label("textBestScore"), "Best Score : " + std::to_string(c.bestBefore));
    matchOnce();
    // Gives the match time to finish, so the three tiles have left the queue and the point is
    // counted before the seven taps.
    runFor(0.6f);
    ASSERT_EQ(manager().currentScore, 1);
    // This change stays in memory until something saves, so it must come after the save above and
    // before the run ends.
    GameStatic::dataSpec->levelClassic = 7;
    // Seven different animals fill the seven places with no three alike to clear them, which ends
    // the run.
    tapDifferentAnimals(7);
    ASSERT_TRUE(manager().isGameOver);

    EXPECT_EQ(GameStatic::dataSpec->bestScoreZumbla, c.bestAfter);
    // With a best of 0, the one point beats it and the file gets level 7 and best 1. With a best
    // of 1, the score is only equal, nothing is written, and the file keeps level 1.
    const std::int32_t levelInTheFile = c.saves ? 7 : 1;  // memory's when saved, else the one saved before
    EXPECT_TRUE(test::holdsMembers(savedData(),
                                   {{"levelClassic", levelInTheFile}, {"bestScoreZumbla", c.bestAfter}}));
    EXPECT_EQ(label("textBestScore"), "Best Score : " + std::to_string(c.bestAfter));

    // The panel appears a while after the run ends; its labels and its button can be used only
    // then.
    runFor(1.6f);
    EXPECT_EQ(label("textRunScore"), "Score 1");
    EXPECT_EQ(label("textRunBest"), "Best Score : " + std::to_string(c.bestAfter));
    tap("OpenHome");
    runFrames(1);
    EXPECT_EQ(engine::activeScene(), "Home");
    EXPECT_EQ(label("textLevelZumbla"), "Best score " + std::to_string(c.bestAfter));
}

INSTANTIATE_TEST_SUITE_P(Scores, ZumblaBest,
                         testing::Values(BestCase{"BeatenSaves", 0, 1, true},
                                         BestCase{"EqualKeeps", 1, 1, false},
                                         BestCase{"LowerKeeps", 2, 2, false}),
                         test::rowName);

// The way out is a plain function pointer, so the lambdas in the rows must not capture anything;
// they get the fixture as an argument instead.
struct WayOut {
    const char* name;
    void (*leave)(test::ZumblaScene&);
};

std::ostream& operator<<(std::ostream& out, const WayOut& c) {
    return out << c.name;
}

class ZumblaWayOut : public test::ZumblaScene, public testing::WithParamInterface<WayOut> {};

// Once home, then in an empty scene: no tile, tween, routine or sound of the run goes on.
TEST_P(ZumblaWayOut, LeavesNothingRunningInTheNextScene) {
    play(14);
    GetParam().leave(*this);
    runFrames(1);
    ASSERT_EQ(engine::activeScene(), "Home");
    // Pausing sets the time scale to 0, and one row leaves from the pause panel, so the next scene
    // must find it back at 1.
    EXPECT_EQ(engine::timeScale(), 1);
    EXPECT_FALSE(shown("z0"));
    // The empty scene has no tweens or sounds of its own, so anything counted from here on would
    // be left over from the run.
    engine::loadScene("Blank");
    runFrames(2);
    EXPECT_EQ(engine::tween::activeCount(), 0);
    // Reading the sounds also clears them, so the check below sees only those played during the
    // wait.
    sounds();
    // Longer than the 21 seconds a row below allows for an advance to begin, so a countdown still
    // running would have time to show itself.
    runFor(25);
    EXPECT_EQ(sounds(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ways, ZumblaWayOut,
                         testing::Values(WayOut{"QuitDuringAnAdvance",
                                                [](test::ZumblaScene& scene) {
                                                    // Taps stop counting while the chain moves, so this
                                                    // flag turning false marks the start of an advance;
                                                    // 0.4 seconds later the tiles are on their way.
                                                    scene.runUntil([] { return !GameStatic::isClickable; },
                                                                   21);
                                                    scene.runFor(0.4f);
                                                    scene.tap("clickButtonPause");
                                                    scene.tap("OpenHome");
                                                }},
                                         WayOut{"QuitDuringTheEndEffect",
                                                [](test::ZumblaScene& scene) {
                                                    scene.tapDifferentAnimals(7);
                                                    // Soon enough after the end that the panel's 1.6
                                                    // seconds, waited for in the next row, have not
                                                    // passed.
                                                    scene.runFor(0.5f);
                                                    // As a way out with no button of the scene's own would
                                                    // leave.
                                                    scene.manager().clickButtonQuit();
                                                    engine::loadScene("Home");
                                                }},
                                         WayOut{"HomeFromTheGameOverPanel",
                                                [](test::ZumblaScene& scene) {
                                                    scene.tapDifferentAnimals(7);
                                                    scene.runFor(1.6f);
                                                    scene.tap("OpenHome");
                                                }}),
                         test::rowName);

class ZumblaSceneWhole : public test::ZumblaScene {};

TEST_F(ZumblaSceneWhole, PlayAgainOpensAFreshRun) {
    play(14);
    matchOnce();
    runFor(0.5f);
    tapDifferentAnimals(7);
    runFor(1.6f);
    tap("OpenZumbla");
    runFrames(2);
    EXPECT_EQ(engine::activeScene(), "Zumbla");
    EXPECT_EQ(manager().currentScore, 0);
    EXPECT_FALSE(manager().isGameOver);
    EXPECT_EQ(label("textScore"), "0");
    // The finished run's single point is kept as the best, while the score and the game-over state
    // start over.
    EXPECT_EQ(label("textBestScore"), "Best Score : 1");
    EXPECT_TRUE(shown("z0") && shown("clickButtonPause") && shown("pathParent"));
    EXPECT_FALSE(shown("panelGameOver"));
    EXPECT_EQ(engine::timeScale(), 1);
    // The new run must also get through its fill and accept taps, not just show its objects.
    ASSERT_TRUE(runUntil([] { return GameStatic::isClickable; }, 4));
}

TEST_F(ZumblaSceneWhole, DumpsTheRunUnderItsOwnKey) {
    play(14);
    // The chain is listed from the front, so this is the tile at the highest path index, 41.
    const std::string tapped = chain().front().name;
    tap(tapped);
    runFor(0.3f);
    const nlohmann::ordered_json zumbla = app::dumpState()["zumbla"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : zumbla.items())
        keys.push_back(key);
    // The ordered JSON type keeps keys as they were inserted, so this compares their order as well
    // as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"score", "best", "k", "lengthAnimalDifferent",
                                              "timeDelayMoveUp", "isClickable", "isGameOver", "queue",
                                              "queueTiles", "grid", "tiles"}));
    EXPECT_EQ(zumbla["k"], 14);
    EXPECT_EQ(zumbla["queueTiles"][0], tapped);
    // An empty place in the queue is written as null and not left out.
    EXPECT_EQ(zumbla["queueTiles"][1], nullptr);
    EXPECT_EQ(zumbla["grid"].size(), 41u) << "three batches less the tapped tile";
    // Three batches of 14 stand on indexes 0 to 41. The tapped tile left 41 empty, and z12 behind
    // it stays at 40, since the gap does not pull the chain forward.
    EXPECT_FALSE(zumbla["grid"].contains("41"));
    EXPECT_EQ(zumbla["grid"]["40"], "z12");
    const auto& second = zumbla["tiles"]["z12"];
    // This reads one more than the tile's place in the grid: 41 for the tile at 40.
    EXPECT_EQ(second["currentIndexPath"], 41);
    EXPECT_EQ(second["x"], 3.5);
    EXPECT_EQ(second["y"], -2.0);
    // The tapped tile is in the queue and off the grid, but is still listed here, so the count
    // stays 3 times 14.
    EXPECT_EQ(zumbla["tiles"].size(), 42u);

    engine::loadScene("Blank");
    runFrames(1);
    EXPECT_TRUE(app::dumpState()["zumbla"].is_null());
}

}  // namespace
