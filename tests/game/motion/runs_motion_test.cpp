// Reduced motion in the Endless and Zumbla runs, through the real scenes: a three's vanish, the
// tiles' tumble at the end of a run and the end card's pop-in move as before without it and stand
// still with it (a tile fades where it stands instead); the rising lines and the advancing chain are
// the play and are not watched. A Zumbla tile's flight to its queue grows short.
#include <string>
#include <vector>

#include "game/state/GameStatic.h"
#include "game/state/Motion.h"
#include "game/ui/CardPopIn.h"
#include "tests/TableNames.h"
#include "tests/game/endless/EndlessScene.h"
#include "tests/game/motion/Stillness.h"
#include "tests/game/zumbla/ZumblaScene.h"

namespace {

using test::Watch;

// The tile objects of these names that are still there.
std::vector<engine::Object*> objectsNamed(const test::GameSceneTest& game,
                                          const std::vector<std::string>& names) {
    // A name whose object has already been removed is skipped, so the result can be shorter than
    // the list of names and is empty once all of them are gone. The objects come in the order of
    // the names.
    std::vector<engine::Object*> objects;
    for (const std::string& name : names)
        if (engine::Object* object = game.named(name))
            objects.push_back(object);
    return objects;
}

// The fixture stays unnamed because the search goes by tag and needs nothing from it; the Endless
// and Zumbla rows both reach the tiles through here.
std::vector<engine::Object*> tilesInPlay(test::GameSceneTest&) {
    return engine::findAllWithTag(game::GameStatic::TagUnit);
}

// The card is found by its pop-in component rather than by a name, so the same search serves both
// runs.
std::vector<engine::Object*> endCard(test::GameSceneTest& game) {
    return test::objectsWith<game::ui::CardPopIn>(game);
}

// ---- Endless ----

class EndlessMotion : public test::EndlessScene {
public:
    using EndlessScene::enterEndless;
    using EndlessScene::manager;
    using EndlessScene::twoAnimals;

    // No tap is made, so the run has to end by itself. It goes on one frame at a time, for at most
    // 3600 frames, and stops on the very frame that sets isGameOver, so that whoever watches next
    // sees the tumble from its start.
    void runUntilTheRunEnds() {
        for (int frame = 0; frame < 60 * 60 && !manager().isGameOver; ++frame)
            runFrames(1);
        ASSERT_TRUE(manager().isGameOver);
    }
    // Names rather than pointers, because the tapped tiles vanish: matchedInEndless looks them up
    // again each time it is called.
    std::vector<std::string> matched;
};

using EndlessEffect = test::EffectRow<EndlessMotion>;

// Starts the vanish by tapping three tiles of one animal. The size is checked before the cut,
// since resize on a shorter list would add empty names and the taps would then look for tiles that
// do not exist.
void matchThreeInEndless(EndlessMotion& run) {
    run.enterEndless();
    run.matched = run.twoAnimals(3).a;
    ASSERT_GE(run.matched.size(), 3u);
    // With five names in the list the first three stay; three tiles make the match.
    run.matched.resize(3);
    for (const std::string& name : run.matched)
        run.tap(name);
}
std::vector<engine::Object*> matchedInEndless(EndlessMotion& run) {
    return objectsNamed(run, run.matched);
}

// Returns as soon as the run is over, while the end of the run is still to be played out in the
// frames that follow.
void endTheEndlessRun(EndlessMotion& run) {
    run.enterEndless();
    run.runUntilTheRunEnds();
}
std::vector<engine::Object*> endlessTiles(EndlessMotion& run) {
    return tilesInPlay(run);
}

// The card comes some time after isGameOver, so up to 300 more frames are run until its panel
// shows. Stopping on the first frame that shows it leaves the pop-in itself to be watched.
void showTheEndlessCard(EndlessMotion& run) {
    endTheEndlessRun(run);
    for (int frame = 0; frame < 300 && !run.shown("panelGameOver"); ++frame)
        run.runFrames(1);
    ASSERT_TRUE(run.shown("panelGameOver"));
}
std::vector<engine::Object*> endlessCard(EndlessMotion& run) {
    return endCard(run);
}

using EndlessEffects = test::EffectsTable<EndlessMotion>;

// The counterpart of the still test below: that a row stands still says something only if the same
// row, set up and watched in the same way, is seen to move here.
TEST_P(EndlessEffects, MovesAsBeforeWithoutReducedMotion) {
    EXPECT_TRUE(effectMoves());
}

TEST_P(EndlessEffects, StandsStillWithReducedMotion) {
    // The choice comes before effectMoves(), so the whole effect runs under it. The assertion then
    // makes sure that reduced motion is in effect, as a stillness found without it would prove
    // nothing.
    test::chooseReducedMotion(*this);
    ASSERT_TRUE(game::motion::reduced());
    EXPECT_FALSE(effectMoves());
}

// Each row pairs the function that brings the effect about with the one that finds the objects to
// watch. The card's row goes through the whole end of the run first, since showTheEndlessCard
// calls endTheEndlessRun.
INSTANTIATE_TEST_SUITE_P(Effects, EndlessEffects,
                         testing::Values(EndlessEffect{"ThreeVanishing", matchThreeInEndless,
                                                       matchedInEndless, Watch::TurnAndSize, 0.5f},
                                         EndlessEffect{"TilesTumblingAtTheEnd", endTheEndlessRun,
                                                       endlessTiles, Watch::Geometry, 1},
                                         EndlessEffect{"EndCardPoppingIn", showTheEndlessCard, endlessCard,
                                                       Watch::TurnAndSize, 0.5f}),
                         test::rowName);

// ---- Zumbla ----

class ZumblaMotion : public test::ZumblaScene {
public:
    // Starts empty in every test, as each has a fixture of its own; matchThreeInZumbla relies on
    // that to tell whether it has made its choice.
    std::vector<std::string> matched;
};

using ZumblaEffect = test::EffectRow<ZumblaMotion>;

// Takes the first animal in the map with at least three tiles in the chain, and its first three
// names. The check for empty keeps a later animal from replacing them: with groups of two, four
// and three tiles, three of the group of four are taken. The count is asserted before any tap, so
// a chain without such an animal fails with a clear message.
void matchThreeInZumbla(ZumblaMotion& run) {
    run.play(17);
    for (const auto& [value, names] : run.chainByValue())
        if (run.matched.empty() && names.size() >= 3)
            run.matched.assign(names.begin(), names.begin() + 3);
    ASSERT_EQ(run.matched.size(), 3u) << "no animal has three tiles in the chain";
    for (const std::string& name : run.matched)
        run.tap(name);
}
std::vector<engine::Object*> matchedInZumbla(ZumblaMotion& run) {
    return objectsNamed(run, run.matched);
}

// Seven tiles of different animals hold no three, so nothing leaves the tray and it fills up,
// which ends the run. The wait stops as soon as isGameOver is set, before the tumble has been
// played out.
void fillTheZumblaTray(ZumblaMotion& run) {
    run.play(17);
    run.tapDifferentAnimals(7);
    ASSERT_TRUE(run.runUntil([&run] { return run.manager().isGameOver; }, 2));
}
std::vector<engine::Object*> zumblaTiles(ZumblaMotion& run) {
    return tilesInPlay(run);
}

// Builds on the full tray and waits on until the panel shows, so the watch begins with the card's
// pop-in and not with the tumble before it.
void showTheZumblaCard(ZumblaMotion& run) {
    fillTheZumblaTray(run);
    ASSERT_TRUE(run.runUntil([&run] { return run.shown("panelGameOver"); }, 5));
}
std::vector<engine::Object*> zumblaCard(ZumblaMotion& run) {
    return endCard(run);
}

using ZumblaEffects = test::EffectsTable<ZumblaMotion>;

TEST_P(ZumblaEffects, MovesAsBeforeWithoutReducedMotion) {
    EXPECT_TRUE(effectMoves());
}

TEST_P(ZumblaEffects, StandsStillWithReducedMotion) {
    // Chosen before effectMoves() starts the Zumbla run, and checked to be in effect before
    // stillness is asked for.
    test::chooseReducedMotion(*this);
    ASSERT_TRUE(game::motion::reduced());
    EXPECT_FALSE(effectMoves());
}

INSTANTIATE_TEST_SUITE_P(Effects, ZumblaEffects,
                         testing::Values(ZumblaEffect{"ThreeVanishing", matchThreeInZumbla, matchedInZumbla,
                                                      Watch::TurnAndSize, 1},
                                         ZumblaEffect{"TilesTumblingAtTheEnd", fillTheZumblaTray, zumblaTiles,
                                                      Watch::Geometry, 1},
                                         ZumblaEffect{"EndCardPoppingIn", showTheZumblaCard, zumblaCard,
                                                      Watch::TurnAndSize, 0.5f}),
                         test::rowName);

// Joins the Zumbla scene with rows that say whether motion is reduced and whether the tile should
// have landed.
class ZumblaFlight : public ZumblaMotion, public testing::WithParamInterface<test::SettledRow> {};

TEST_P(ZumblaFlight, ATileReachesItsQueueSlotWithinTheShortFlightOnlyWithReducedMotion) {
    if (GetParam().reduced)
        test::chooseReducedMotion(*this);
    play(17);
    // The name is copied before the tap, because the tap takes the tile out of the front of the
    // chain and it has to be found again afterwards.
    const std::string front = chain().front().name;
    tap(front);
    // Two frames more than the short flight leave room for the tap and the landing to be handled.
    // That is enough for the short flight, while the full one must still be under way.
    runFor(game::motion::briefFlightSeconds + 2 * app::scenarioFrame);
    // Compared with the row's expectation in both directions: the reduced row fails if the tile is
    // late, the full row if it is already there. The slot is the first one, since this is the
    // first tile tapped in the run.
    EXPECT_EQ(test::standsOn(*named(front), *manager().arrQueuePosition[0]), GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(Motion, ZumblaFlight,
                         testing::Values(test::SettledRow{"ReducedLands", true, true},
                                         test::SettledRow{"FullStillFlies", false, false}),
                         test::rowName);

}  // namespace
