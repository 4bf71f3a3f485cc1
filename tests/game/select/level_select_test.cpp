// Level select through the real scenes: it opens at the player's level with every level up to it open
// and the rest locked; a level played again from it leaves the mode's counter where it stands and
// keeps each level's best stars, which survive a restart; retry, same deal and the pause's replay
// play that level again while the pill still plays the player's own; a drag follows the finger and
// goes on after the release, the wheel scrolls smoothly, both stop at the ends, and neither is a tap;
// however many levels, the tree holds only the rows in view.
#include <cmath>

#include "game/records/ScrollView.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "tests/TableNames.h"
#include "tests/game/select/SelectScreens.h"

namespace {

// Drives the level list as a player would: it restarts the game on given saves, opens the list,
// then taps, drags or wheels and reads the result from the dump, the labels and the scroll view.
// The helpers look objects up by name at each call, because a restart or a change of scene
// replaces them. Tests that play a level win or lose it on the fixture's simple boards and check
// that the mode's counter stays put. The scrolling tests step frame by frame and compare the
// list's offset, which is 0 at the top and grows towards later levels.
class LevelSelect : public test::SelectScreens {
protected:
    void openLevels(const std::string& progress, const std::string& button = "OpenLevelsClassic",
                    const std::string& records = {}) {
        // Empty records are not written, so a Records.json already saved earlier in the same test
        // stays in force.
        restartWith(progress, records);
        tap(button);
        runFrames(1);
        ASSERT_EQ(engine::activeScene(), "LevelSelect");
    }
    game::ScrollView& list() const { return *named("levelList")->get<game::ScrollView>(); }
    nlohmann::json levels() { return dump()["levels"]; }

    // Earned stars under the tile of a level on screen.
    int starsShown(int level) const {
        const engine::Object* tile = named("level_" + std::to_string(level));
        int earned = 0;
        // A tile's children are taken by position: 1 is the lock and 2 to 4 are the stars. An
        // earned star is drawn in plain white, and each such comparison adds 0 or 1. Reordering
        // the children breaks this helper and locked().
        for (std::size_t star = 2; star < 5; ++star)
            earned += tile->children()[star]->get<engine::Image>()->color == engine::Color::white();
        return earned;
    }
    bool locked(int level) const {
        const engine::Object* tile = named("level_" + std::to_string(level));
        return tile->children()[1]->activeSelf();
    }
    engine::Vec2 pixelOf(const std::string& name) const {
        return engine::worldToScreen(named(name)->position());
    }
    // The pointer held down at a pixel, moved by `units` up the view in `frames` frames, then let go.
    void drag(engine::Vec2 from, float units, int frames) {
        // The view is twice the orthographic size high in world units, so dividing the screen's
        // height by that gives pixels for one unit.
        const float pixelsPerUnit = engine::screenSize().y / (2 * engine::Camera::main()->orthographicSize);
        engine::input::pointerDown(from);
        runFrames(1);
        for (int frame = 1; frame <= frames; ++frame) {
            // Pixel rows count downwards, so moving up subtracts. Counting from 1 makes the last
            // step land on the full distance: 1.5 units in 10 frames is 0.15 a frame.
            engine::input::pointerMove({from.x, from.y - units * pixelsPerUnit * frame / frames});
            runFrames(1);
        }
        // Let go where the last move ended, so the release adds no movement of its own.
        engine::input::pointerUp({from.x, from.y - units * pixelsPerUnit});
        runFrames(1);
    }
    // Shuffles cost stars: with none the win earns three, and the test below uses three presses to
    // come down to one. Each press gets a second to finish before the next tap.
    void win(int shuffles) {
        for (int press = 0; press < shuffles; ++press) {
            tap("ButtonRefreshScript");
            runFor(1);
        }
        winThreeAtATime();
        ASSERT_TRUE(shown("panelWin"));
    }
};

struct OpeningCase {
    const char* button;
    const char* progress;
    std::int32_t current;
    const char* mode;
};

// The level is printed too, since three rows use the same button.
std::ostream& operator<<(std::ostream& out, const OpeningCase& row) {
    return out << row.button << " " << row.current;
}

class LevelSelectOpening : public LevelSelect, public testing::WithParamInterface<OpeningCase> {};

TEST_P(LevelSelectOpening, ShowsThePlayersLevelWithTheLevelsBeforeItOpenAndTheRestLocked) {
    openLevels(GetParam().progress, GetParam().button);
    const std::int32_t current = GetParam().current;
    const nlohmann::json shown = levels();
    EXPECT_EQ(shown["current"], current);
    EXPECT_LE(shown["first"].get<std::int32_t>(), current);
    EXPECT_GE(shown["last"].get<std::int32_t>(), current);
    for (std::int32_t level = shown["first"]; level <= shown["last"]; ++level) {
        // The local named shown hides the fixture's function of that name, hence the this.
        ASSERT_TRUE(this->shown("level_" + std::to_string(level))) << level;
        // The player's own level is open, and the first locked one is the next.
        EXPECT_EQ(locked(level), level > current) << level;
    }
    EXPECT_EQ(shown["mode"], GetParam().mode);
    // Four levels to a row: 200 levels need 50 rows, and a player at level 350 needs 88, which is
    // room for 352.
    EXPECT_GE(list().rowCount * 4, std::max(current, 200)) << "the designed levels, and every level played";
}

// The first level, one in the middle, one past the 200 that are always listed, and the travel
// counter, which is saved under its own key.
INSTANTIATE_TEST_SUITE_P(
        Levels, LevelSelectOpening,
        testing::Values(OpeningCase{"OpenLevelsClassic", R"({"levelClassic":1})", 1, "Classic"},
                        OpeningCase{"OpenLevelsClassic", R"({"levelClassic":120})", 120, "Classic"},
                        OpeningCase{"OpenLevelsClassic", R"({"levelClassic":350})", 350, "Classic"},
                        OpeningCase{"OpenLevelsTravel", R"({"levelTravel":27})", 27, "Travel"}),
        test::rowName);

TEST_F(LevelSelect, ALevelPlayedAgainLeavesTheCounterWhereItStandsAndKeepsItsBestStarsAfterARestart) {
    // Level 11 starts with the best result and 12 with the lowest, so one replay can only lower a
    // record and the other only raise it. Level 13 has no entry and must show none earned.
    openLevels(R"({"levelClassic":20})", "OpenLevelsClassic", R"({"classic":{"stars":{"11":3,"12":1}}})");
    EXPECT_EQ(starsShown(11), 3);
    EXPECT_EQ(starsShown(12), 1);
    EXPECT_EQ(starsShown(13), 0);
    tap("level_11");
    runFor(1);
    ASSERT_EQ(engine::activeScene(), "GameClassic");
    EXPECT_EQ(label("textCurrentlevel"), "Easy - Level 11");
    // The player stands at 20, so the card must not offer 12, the level after the one being
    // played.
    EXPECT_EQ(manager().textNextLevel->text, "Next level 20")
            << "the win card's Next opens the player's level";
    win(3);
    EXPECT_EQ(game::GameStatic::records->classic.stars.at(11), 3) << "one star won again keeps the three";
    EXPECT_EQ(game::GameStatic::dataSpec->levelClassic, 20);
    // On the win card this button moves on to the player's level, although the same button repeats
    // the level on the lose card and in the pause panel.
    tap("OpenGameWithMode");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Easy - Level 20");

    tap("clickButtonPause");
    tap("OpenHome");
    runFrames(1);
    tap("OpenLevelsClassic");
    runFrames(1);
    tap("level_12");
    runFor(1);
    win(0);
    EXPECT_EQ(game::GameStatic::records->classic.stars.at(12), 3) << "three stars beat the one kept";
    EXPECT_EQ(game::GameStatic::dataSpec->levelClassic, 20);

    // Nothing is rewritten here, unlike restartWith, so the stars and the counter must come from
    // what the game itself saved.
    restart();
    tap("OpenLevelsClassic");
    runFrames(1);
    EXPECT_EQ(starsShown(11), 3);
    EXPECT_EQ(starsShown(12), 3);
    EXPECT_EQ(levels()["current"], 20);
}

TEST_F(LevelSelect, RetrySameDealAndThePausesReplayPlayTheChosenLevelAgainAndThePillTheCounters) {
    openLevels(R"({"levelTravel":20})", "OpenLevelsTravel");
    tap("level_13");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Portugal - Level 13");
    // The hash identifies the deal, so Same deal is held to the very same board, while for Retry
    // and the pause's replay only the level is checked.
    const std::string deal = dump()["fair"]["dealHash"];
    fillTheTray();
    runFor(2.5f);
    tap("clickButtonSameDeal");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Portugal - Level 13");
    EXPECT_EQ(dump()["fair"]["dealHash"], deal);
    fillTheTray();
    runFor(2.5f);
    tap("OpenGameWithMode");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Portugal - Level 13") << "Retry";
    tap("clickButtonPause");
    tap("OpenGameWithMode");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Portugal - Level 13") << "the pause's replay";
    tap("clickButtonPause");
    tap("OpenHome");
    runFrames(1);
    // Entering through the home screen must forget the chosen level 13 and go back to the
    // counter's 20.
    tap("OpenGameTravel");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Jamaica - Level 20") << "the pill plays the player's level";
}

TEST_F(LevelSelect, ALockedLevelIsNoTapAndNeitherIsADragThatBeganOnALevel) {
    openLevels(R"({"levelClassic":3})");
    // With the counter at 3, level 4 is the nearest locked one.
    tap("level_4");
    runFrames(1);
    EXPECT_EQ(engine::activeScene(), "LevelSelect");
    // Level 2 is open, so a plain tap there would start it. Staying on the list shows that the
    // drag was not taken for a tap, and the offset shows that it did scroll.
    drag(pixelOf("level_2"), 1.5f, 10);
    runFrames(1);
    EXPECT_EQ(engine::activeScene(), "LevelSelect");
    EXPECT_GT(list().offset(), 1.0f);
}

TEST_F(LevelSelect, ADragFollowsTheFingerGoesOnAfterTheReleaseAndComesToAStop) {
    openLevels(R"({"levelClassic":1})");
    const engine::Vec2 from = pixelOf("level_5");
    engine::input::pointerDown(from);
    runFrames(1);
    const float pixelsPerUnit = engine::screenSize().y / (2 * engine::Camera::main()->orthographicSize);
    for (int frame = 1; frame <= 12; ++frame) {
        engine::input::pointerMove({from.x, from.y - 0.5f * pixelsPerUnit * static_cast<float>(frame)});
        runFrames(1);
        // The list keeps up with the finger in the same frame, one unit for one unit: after frame
        // 12 both have gone 6 units.
        EXPECT_NEAR(list().offset(), 0.5f * static_cast<float>(frame), 1e-3) << "frame " << frame;
    }
    // The same pixel as the last move, 12 steps of half a unit, so only the speed gathered in the
    // drag carries the list on.
    engine::input::pointerUp({from.x, from.y - 6 * pixelsPerUnit});
    // Higher than any real step, so the first frame after the release passes and sets the limit
    // for the next.
    float speed = 1e9f;
    // Ends at the first frame without movement. The limit of 600 keeps a list that never settles
    // from looping for ever, and the check after the loop then catches it.
    for (int frame = 0; frame < 600; ++frame) {
        const float at = list().offset();
        runFrames(1);
        const float moved = list().offset() - at;
        EXPECT_GE(moved, 0) << "the fling never turns back, frame " << frame;
        EXPECT_LE(moved, speed + 1e-4f) << "and only slows, frame " << frame;
        if (moved == 0)
            break;
        speed = moved;
    }
    // The drag covered 6 units, so the fling must add more than another 6.
    EXPECT_GT(list().offset(), 12) << "it went on after the release";
    const float stopped = list().offset();
    runFrames(30);
    EXPECT_EQ(list().offset(), stopped);
    EXPECT_GT(levels()["first"].get<int>(), 9);
}

TEST_F(LevelSelect, TheWheelScrollsANotchSmoothlyAndTheListStopsAtItsEnds) {
    openLevels(R"({"levelClassic":1})");
    // A negative notch scrolls down the list, towards higher levels.
    engine::input::wheel(-1);
    runFrames(1);
    const float first = list().offset();
    EXPECT_GT(first, 0);
    // Half of the 1.2 units that one notch comes to in the end, so the first frame may cover less
    // than half the way.
    EXPECT_LT(first, 0.6f) << "eased over frames, not a jump";
    float before = first;
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        EXPECT_GE(list().offset(), before);
        before = list().offset();
    }
    EXPECT_NEAR(list().offset(), 1.2f, 1e-3);
    // Five notches back would be 6 units, but the list is only 1.2 from the top. It must stop at
    // exactly 0, with no overshoot left.
    engine::input::wheel(5);
    runFrames(60);
    EXPECT_EQ(list().offset(), 0) << "the top";
    engine::input::wheel(-1000);
    runFrames(120);
    EXPECT_EQ(list().offset(), list().farthest()) << "the bottom";
    // With the counter at 1 the list ends at level 200, so reaching the bottom must bring that
    // tile into the tree.
    EXPECT_TRUE(shown("level_200"));
}

// A list of 1000 levels is as small a tree as one of 200, and the last level is there once scrolled
// to, the first again after.
TEST_F(LevelSelect, TheTreeHoldsOnlyTheRowsInViewHoweverManyLevels) {
    // Counts the objects whose name begins with the prefix: rfind from position 0 can match only
    // at the very start. Returning true keeps the walk going.
    const auto objects = [](const std::string& prefix) {
        int count = 0;
        engine::Engine::current().walk([&count, &prefix](engine::Object& object) {
            count += object.name().rfind(prefix, 0) == 0 ? 1 : 0;
            return true;
        });
        return count;
    };
    openLevels(R"({"levelClassic":1})");
    const int few = objects("");
    // The list opens at the player's level, so this starts at its far end, and level 1000 is there
    // without scrolling.
    openLevels(R"({"levelClassic":1000})");
    EXPECT_EQ(objects(""), few);
    EXPECT_LE(objects("level_"), static_cast<int>(list().rows.size()) * 4);
    // At most 8 rows of four are 32 tiles, where 1000 levels would fill 250 rows.
    EXPECT_LE(list().rows.size(), 8u);
    EXPECT_TRUE(shown("level_1000"));
    engine::input::wheel(1000);
    runFrames(120);
    EXPECT_TRUE(shown("level_1"));
    // Counted again after the long scroll, so rows passed on the way must not have been left
    // behind in the tree.
    EXPECT_EQ(objects(""), few);
}

}  // namespace
