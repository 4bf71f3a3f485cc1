// The board scene's buttons and ways in and out: pause and continue with the sleep countdown, the
// shuffle's slide, each mode's booster uses, every way out leaving an empty board model, and the two
// ways straight back home.
#include <algorithm>
#include <set>

#include "game/board/scene/BoosterButtonScript.h"
#include "platform/timing.h"
#include "tests/SavedMembers.h"
#include "tests/ScenarioFile.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using engine::ScreenSleep;
using game::TypeGame;
using test::Layers;

// Only x and y are compared, each within a thousandth of a unit, so two places that differ in
// depth alone still count as the same.
bool near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

class ClassicButtons : public test::ClassicScene {
protected:
    // Ids rather than pointers, because the leaving test asks engine::exists about these tiles
    // after their scene has been left.
    std::vector<engine::ObjectId> tileIds() const {
        std::vector<engine::ObjectId> ids;
        for (const auto& tile : boardTiles())
            ids.push_back(tile.unit->object().id());
        return ids;
    }
    // The insert stands last in the condition on purpose: a covered tile, or one met after seven
    // animals are taken, never uses up its value. A second free tile of an animal already taken
    // makes insert report false and is passed over, so free values 4, 4, 9 tap the first and the
    // third.
    void tapSevenDifferentAnimals() {
        std::set<std::int32_t> taken;
        for (const auto& tile : boardTiles())
            if (tile.free && taken.size() < 7 && taken.insert(tile.value).second)
                tap(tile.name);
    }
};

// The figures are chosen so that a countdown merely resumed, or never stopped, would fail: 100 s
// are used before the pause, which leaves 20, and the check after continue comes at 119 s.
TEST_F(ClassicButtons, PauseThenContinueRestartsTheTwoMinuteSleepCountdown) {
    writeClassic(1, Layers{test::firstCells(36)});
    play(TypeGame::Classic, 1);
    EXPECT_EQ(engine::screenSleep(), ScreenSleep::Never);
    // The name is kept, not the tile, since the tile is about to move to the tray and is looked up
    // again there under the same name.
    const std::string waiting = boardTiles().front().name;
    tap(waiting);
    runFor(100);
    tap("clickButtonPause");
    EXPECT_EQ(engine::screenSleep(), ScreenSleep::SystemSetting) << "pause hands sleep back at once";
    EXPECT_TRUE(game::GameStatic::isPause);
    EXPECT_TRUE(shown("panelPause"));
    EXPECT_FALSE(shown("panelParentMatrix")) << "the board is out of sight and reach while paused";
    EXPECT_TRUE(shown(waiting)) << "the tray keeps its tiles under the veil";
    EXPECT_FALSE(shown("clickButtonPause"));
    EXPECT_TRUE(game::GameStatic::isClickable) << "pause leaves the tap gate alone";

    // With the 100 s before it this makes 130 s since the level began, past the two minutes, so
    // the return to Never below has to come from continue itself.
    runFor(30);
    tap("clickButtonContinue");
    EXPECT_EQ(engine::screenSleep(), ScreenSleep::Never);
    EXPECT_FALSE(game::GameStatic::isPause);
    EXPECT_TRUE(shown("panelParentMatrix") && shown("clickButtonPause"));
    EXPECT_FALSE(shown("panelPause"));
    runFor(119);
    EXPECT_EQ(engine::screenSleep(), ScreenSleep::Never) << "the countdown started again at continue";
    // 119 and 1.5 make 120.5 s since continue, just past the two minutes.
    runFor(1.5f);
    EXPECT_EQ(engine::screenSleep(), ScreenSleep::SystemSetting);
    // The engine's own value and the one handed to the backend are held separately, so both are
    // checked.
    EXPECT_EQ(backend().appliedScreenSleep(), ScreenSleep::SystemSetting);
}

TEST_F(ClassicButtons, ThePausePanelsSwitchesTurnSoundAndMusicOffAndSaveAtOnce) {
    writeClassic(1, Layers{test::firstCells(36)});
    play(TypeGame::Classic, 1);
    tap("clickButtonPause");
    EXPECT_TRUE(shown("soundOn") && shown("musicOn"));
    tap("AudioButtonScript");
    tap("MusicButtonScript");
    EXPECT_TRUE(shown("soundOff") && shown("musicOff"));
    EXPECT_FALSE(shown("soundOn") || shown("musicOn"));
    // Read before continue and before any scene change, so the switches themselves must have
    // written the file.
    EXPECT_TRUE(test::holdsMembers(savedData(), {{"isSoundOn", false}, {"isMusicOn", false}}));
    tap("clickButtonContinue");
    EXPECT_FALSE(engine::audio::musicState()->playing) << "music switched off stays off after continue";
}

// The switches click first, like every other button, so turning sound off still sounds the click.
TEST_F(ClassicButtons, ThePausePanelsSwitchesClickBeforeTheyFlip) {
    writeClassic(1, Layers{test::firstCells(36)});
    play(TypeGame::Classic, 1);
    tap("clickButtonPause");
    // Taking the effects also clears them. Without this the click of the pause button would still
    // be in the list, and the exact comparison below would fail.
    engine::audio::takeStartedEffects();
    tap("AudioButtonScript");
    EXPECT_EQ(engine::audio::takeStartedEffects(), std::vector<std::string>{"click"});
    tap("MusicButtonScript");
    EXPECT_TRUE(engine::audio::takeStartedEffects().empty()) << "sound is off now";
}

TEST_F(ClassicButtons, ALevelLetsTheScreenSleepTwoMinutesAfterItStarts) {
    writeClassic(1, Layers{test::firstCells(36)});
    enter(TypeGame::Classic, 1);
    // 119.9 s and then 0.2 s more put one reading on each side of the 120 s limit.
    runFor(119.9f);
    EXPECT_EQ(engine::screenSleep(), ScreenSleep::Never);
    runFor(0.2f);
    EXPECT_EQ(engine::screenSleep(), ScreenSleep::SystemSetting);
}

// Three tiles on top, far from six on the bottom layer: taking the three empties layer 5; a bottom
// tile then waits in the tray.
TEST_F(ClassicButtons, AShuffleSlidesOutOnlyTheLayersThatStillHoldTilesAndLeavesTheTrayAlone) {
    // The lists are layers 0 to 5 in order. Tile names give layer, row and column, and layer 0 has
    // nine cells to a row, so its cell 72 is row 8, column 0: "0_8_0".
    writeClassic(1, Layers{{72, 73, 74, 75, 76, 77}, {}, {}, {}, {}, {0, 1, 2}});
    play(TypeGame::Classic, 1);
    for (const char* name : {"5_0_0", "5_0_1", "5_0_2", "0_8_0"})
        tap(name);
    runFor(0.3f);
    // A precondition of the test: if layer 5 still counted a tile, it would slide with the others
    // and the check that it rests would mean nothing.
    ASSERT_EQ(game::MatrixStatic::lengthUnitsAllMatrix[5], 0);
    const engine::Object& waiting = *named("0_8_0");
    const auto& queue = game::MatrixStatic::queue7Object;
    // The tile is found in the queue by address, and its index there picks the matching slot
    // position, so the test does not assume which slot it ended in.
    const auto inSlot =
            std::find_if(queue.begin(), queue.end(), [&](const auto& t) { return t.get() == &waiting; });
    ASSERT_NE(inSlot, queue.end());
    const engine::Vec3 slot = game::MatrixStatic::QueueObjectPosition[inSlot - queue.begin()]->position();
    // Copied before the shuffle, to be compared once the layer has slid out and come back.
    const engine::Vec3 neighbour = named("0_8_1")->position();
    ASSERT_TRUE(near(waiting.position(), slot));

    tap("ButtonRefreshScript");
    EXPECT_FALSE(game::GameStatic::isClickable);
    EXPECT_EQ(steps("dump\n").at(0)["labels"]["textNumber"], nlohmann::json::array({"5", "4"}))
            << "both booster counters, auto-match first";
    // Layer 0 is read twice: 0.3 s after the tap it is out at its start position, and at 0.8 s it
    // is back at its resting one. Layer 5, now empty, must be at rest already at the first
    // reading.
    runFor(0.3f);
    EXPECT_TRUE(near(named("panelMatrix0")->position(), named("positionMatrixStart0")->position()));
    EXPECT_TRUE(near(named("panelMatrix5")->position(), named("positionMatrixMoveTo5")->position()));
    EXPECT_TRUE(near(waiting.position(), slot)) << "the tray's tiles do not slide with their layer";
    runFor(0.5f);
    EXPECT_TRUE(game::GameStatic::isClickable);
    EXPECT_TRUE(near(named("panelMatrix0")->position(), named("positionMatrixMoveTo0")->position()));
    EXPECT_TRUE(near(named("0_8_1")->position(), neighbour)) << "the layer keeps the cell that was left";
}

// The count is kept as text because it is compared with the labels as they stand; the test turns
// it into a number for its loop.
struct UsesCase {
    TypeGame mode;
    const char* uses;  // as each counter shows it
};

// The mode alone tells the rows apart, since each mode has one row.
std::ostream& operator<<(std::ostream& out, const UsesCase& c) {
    return out << game::boardModeName(c.mode);
}

class ClassicBoosterUses : public test::ClassicScene, public testing::WithParamInterface<UsesCase> {};

// Hard gives one use of each booster, Classic and Travel five: the counters start there, and the last
// shuffle greys its button.
TEST_P(ClassicBoosterUses, BothBoostersStartAtTheModesUsesAndTheLastShuffleGreysItsButton) {
    writeClassic(1, Layers{test::firstCells(36)});
    // Both kinds of level file are written because the row decides which is read: Classic and
    // Travel take theirs from LevelClassic, Unlimited is built from pieces.
    writeSmallPieces();
    play(GetParam().mode, 1);
    const std::string uses = GetParam().uses;
    EXPECT_EQ(steps("dump\n").at(0)["labels"]["textNumber"], nlohmann::json::array({uses, uses}));
    const engine::Object& shuffle = *named("ButtonRefreshScript");
    const engine::CanvasGroup& look = *shuffle.get<game::BoosterButtonScript>()->canvasGroup;  // the face's fader
    // The button is checked before each press, so with five uses it must still be live for the
    // fifth and grey only after it.
    for (std::int32_t press = 0; press < std::stoi(uses); ++press) {
        ASSERT_TRUE(look.interactable) << "press " << press;
        tap("ButtonRefreshScript");
        // A shuffle is over within 0.8 s of its tap, so a full second lets taps be accepted again
        // before the next press.
        runFor(1);
    }
    EXPECT_EQ(shuffle.getInChildren<engine::Text>()->text, "0");
    EXPECT_FALSE(look.interactable);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClassicBoosterUses,
                         testing::Values(UsesCase{TypeGame::Classic, "5"}, UsesCase{TypeGame::Travel, "5"},
                                         UsesCase{TypeGame::Unlimited, "1"}),
                         test::rowName);

// One way out of a level: how play is brought to a stop, the button then pressed, and the scene
// that must be active one frame later.
struct LeaveCase {
    const char* name;
    const char* ending;  // "pause", "win" or "lose"
    const char* button;
    const char* scene;
};

std::ostream& operator<<(std::ostream& out, const LeaveCase& c) {
    return out << c.name;
}

class ClassicLeaving : public ClassicButtons, public testing::WithParamInterface<LeaveCase> {};

TEST_P(ClassicLeaving, EveryWayOutEmptiesTheBoardModelBeforeTheNextLevel) {
    const bool winning = std::string(GetParam().ending) == "win";
    // Three matching tiles make a win quick to reach; the larger layout leaves tiles on the board
    // after one tap and offers enough of them to fill the tray.
    const Layers level = winning ? Layers{{39, 40, 41}} : Layers{test::firstCells(36)};
    writeClassic(1, level);
    // After a win the mode's button opens level 2, after a pause or a loss level 1 again. Both
    // files have the same layout, so the counts expected at the end hold either way.
    writeClassic(2, level);
    play(TypeGame::Classic, 1);
    // Taken before the first tap, while all the tiles are still on the board.
    const std::vector<engine::ObjectId> oldTiles = tileIds();
    if (winning) {
        tapUntilWon();
    } else {
        // This puts a tile in the tray, so that finding the tray empty later proves something. On
        // the way to a loss it does no harm: one tile and then seven different animals give at
        // most two of a kind, so no match frees a slot.
        tap(boardTiles()[0].name);
        if (std::string(GetParam().ending) == "lose")
            tapSevenDifferentAnimals();
        else
            tap("clickButtonPause");
    }
    // Long enough for the lose panel, which comes 1.2 s after the loss, to be up with its buttons.
    runFor(1.3f);
    tap(GetParam().button);
    runFrames(1);

    EXPECT_EQ(engine::activeScene(), GetParam().scene);
    for (engine::ObjectId id : oldTiles)
        EXPECT_FALSE(engine::exists(id));
    // An empty slot holds 0, so a value-initialised array stands for an empty tray.
    EXPECT_EQ(game::MatrixStatic::queue7Value, (std::array<std::int32_t, 7>{}));
    if (std::string(GetParam().scene) == "Home") {
        EXPECT_EQ(game::MatrixStatic::lengthUnitsAllMatrix, (std::array<std::int32_t, 6>{}));
        EXPECT_TRUE(boardTiles().empty());
    } else {
        // The new level must count its own tiles and no more: with the winning layout that is 3,
        // and anything carried over from the old level would raise it.
        EXPECT_EQ(boardTiles().size(), static_cast<std::size_t>(test::levelOf(level).lengthUnit));
        EXPECT_EQ(game::MatrixStatic::amountUnit, test::levelOf(level).lengthUnit);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ClassicLeaving,
                         testing::Values(LeaveCase{"PauseHome", "pause", "OpenHome", "Home"},
                                         LeaveCase{"PauseRetry", "pause", "OpenGameWithMode", "GameClassic"},
                                         LeaveCase{"WinHome", "win", "OpenHome", "Home"},
                                         LeaveCase{"WinNext", "win", "OpenGameWithMode", "GameClassic"},
                                         LeaveCase{"LoseHome", "lose", "OpenHome", "Home"},
                                         LeaveCase{"LoseRetry", "lose", "OpenGameWithMode", "GameClassic"}),
                         test::rowName);

// The first press follows a win, which has already saved level 2; the second follows a pause,
// which saves nothing, so the label must stay the same.
TEST_F(ClassicButtons, NextLevelPlaysTheLevelJustSavedAndRetryTheSameOne) {
    writeClassic(1, Layers{{39, 40, 41}});
    writeClassic(2, Layers{test::firstCells(36)});
    play(TypeGame::Classic, 1);
    tapUntilWon();
    runFor(1.3f);
    tap("OpenGameWithMode");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Easy - Level 2");
    tap("clickButtonPause");
    tap("OpenGameWithMode");
    runFor(1);
    EXPECT_EQ(label("textCurrentlevel"), "Easy - Level 2");
}

// The mode is chosen with the home screen's own button instead of play(), so the retry depends on
// what that button stored. The level is written as a Classic file because Travel reads the same
// ones.
TEST_F(ClassicButtons, TravelChosenOnTheHomeScreenIsPlayedAgainByOpenGameWithMode) {
    writeClassic(1, Layers{test::firstCells(36)});
    tap("OpenGameTravel");
    runFor(1);
    tap("clickButtonPause");
    tap("OpenGameWithMode");
    runFor(1);
    EXPECT_EQ(engine::activeScene(), "GameClassic");
    EXPECT_EQ(game::GameStatic::typeGame, TypeGame::Travel);
    EXPECT_EQ(label("textCurrentlevel"), "Japan - Level 1");
}

TEST_F(ClassicButtons, AScenarioGoesFromHomeIntoALevelWinsItByNameAndComesBackToLevel2) {
    writeClassic(1, Layers{{39, 40, 41}});
    const std::vector<nlohmann::json> dumps = steps(test::scenarioFile("classic_home_win_home"));
    // A fatal check, since the lines below index both dumps.
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "GameClassic");
    // The first dump is taken on the board after the win: no tiles are left and the next level is
    // already counted, before the trip home.
    EXPECT_EQ(dumps[0]["board"]["amountUnit"], 0);
    EXPECT_EQ(dumps[0]["game"]["dataSpec"]["levelClassic"], 2);
    EXPECT_EQ(dumps[1]["scene"], "Home");
    EXPECT_EQ(dumps[1]["labels"]["textLevelClassic"], "Level 2");
}

TEST_F(ClassicButtons, WithNoBoardModeChosenTheSceneGoesBackHome) {
    game::GameStatic::typeGame = TypeGame::None;
    engine::loadScene("GameClassic");
    // Two frames have to be enough for both the load and the way back.
    runFrames(2);
    EXPECT_EQ(engine::activeScene(), "Home");
    EXPECT_TRUE(boardTiles().empty());
}

struct UnreadableCase {
    const char* name;
    TypeGame mode;
    const char* file;  // written under the resources; empty: left missing
    const char* text;
    const char* log;
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) {
    return out << c.name;
}

class ClassicUnreadable : public ClassicButtons, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(ClassicUnreadable, AnUnreadableLevelFileSendsThePlayerHomeWithOneLogLine) {
    // This tests the first character: an empty name writes nothing, which is how the missing file
    // comes about.
    if (*GetParam().file)
        writeResource(GetParam().file, GetParam().text);
    testing::internal::CaptureStderr();
    enter(GetParam().mode, 3);
    runFrames(1);
    // The whole of the captured output is compared, so a second line or a different message fails
    // as well.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().log);
    EXPECT_EQ(engine::activeScene(), "Home");
    EXPECT_TRUE(boardTiles().empty());
    EXPECT_EQ(engine::screenSleep(), ScreenSleep::SystemSetting);
}

// Unreadable covers more than broken text: the last row is well-formed JSON whose length agrees
// with its cells, but two tiles can never make a match of three. The Travel row expects a
// LevelClassic name in the log because that is the file it reads.
INSTANTIATE_TEST_SUITE_P(
        Files, ClassicUnreadable,
        testing::Values(
                UnreadableCase{"Missing", TypeGame::Classic, "", "",
                               "LevelClassic/3: unreadable level file, back to the home screen\n"},
                UnreadableCase{"NotJson", TypeGame::Travel, "LevelClassic/3.json", "{lengthUnit:",
                               "LevelClassic/3: unreadable level file, back to the home screen\n"},
                UnreadableCase{
                        "NotInThrees", TypeGame::Classic, "LevelClassic/3.json",
                        R"({"lengthUnit":2,"matrix0_99":[0,1],"matrix1_88":[],"matrix2_99":[],"matrix3_88":[],"matrix4_99":[],"matrix5_88":[]})",
                        "LevelClassic/3: unreadable level file, back to the home screen\n"}),
        test::rowName);

TEST_F(ClassicButtons, AnUnreadablePieceSendsThePlayerHomeWithOneLogLine) {
    testing::internal::CaptureStderr();
    enter(TypeGame::Unlimited, 1);
    runFrames(1);
    const std::string log = testing::internal::GetCapturedStderr();
    // rfind from position 0 can match only at the very start, so this is a prefix test. With the
    // newline count it asks for one line about a piece without fixing which piece is named.
    EXPECT_EQ(log.rfind("LevelUnlimited/", 0), 0u) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(engine::activeScene(), "Home");
}

}  // namespace
