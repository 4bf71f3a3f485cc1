// The shared state at start-up, the game flags and the sound shortcuts.
#include "game/state/GameStatic.h"

#include <gtest/gtest.h>

#include "game/state/AudioStatic.h"
#include "platform/audio.h"
#include "platform/timing.h"
#include "tests/game/state/ScriptedRandom.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;

// Exercises the static state that the whole game shares, and the engine settings it drives: time
// scale, screen sleep and sound effects. A test sets the statics or the data folder, makes a
// GameStatic call and compares the fields afterwards. Since the state is static, resetForTests
// stands in for a new process where a test needs a second start. Random picks go through a
// scripted source, whose log shows which range was asked for.
class GameStaticTest : public test::StateTest {};

TEST_F(GameStaticTest, AFreshProcessHasEveryFlagClearNoModeAndNoRecords) {
    GameStatic::initialise();
    EXPECT_FALSE(GameStatic::isPause);
    EXPECT_FALSE(GameStatic::isLose);
    EXPECT_FALSE(GameStatic::isWin);
    EXPECT_FALSE(GameStatic::isClickable);
    EXPECT_EQ(GameStatic::typeGame, game::TypeGame::None);
    EXPECT_FALSE(GameStatic::dataSpec);
    EXPECT_FALSE(GameStatic::tutorialSpec);
    EXPECT_EQ(GameStatic::lengthSpriteBackgounds, 0);
}

TEST_F(GameStaticTest, StartUpFillsThePathsFromTheDataFolderWithTheirExactFileNames) {
    GameStatic::initialise();
    EXPECT_EQ(GameStatic::PATH_DATA, data() + "/DataSpec.json");
    EXPECT_EQ(GameStatic::PATH_Tutorial, data() + "/Tutorial.json");
}

TEST_F(GameStaticTest, StartUpHappensOncePerProcess) {
    GameStatic::initialise();
    // Moves the data folder between the two calls. A second initialise that filled the paths again
    // would put "elsewhere" into PATH_DATA, so the old path shows that the repeat did nothing.
    engine::storage::setDataFolder(path("elsewhere"));
    GameStatic::initialise();
    EXPECT_EQ(GameStatic::PATH_DATA, data() + "/DataSpec.json");
}

TEST_F(GameStaticTest, TheFadeColourIsOpaqueGreyAtTheFadeValue) {
    GameStatic::initialise();
    EXPECT_EQ(GameStatic::colorFade, (engine::Color{0.6f, 0.6f, 0.6f, 1}));
    EXPECT_FLOAT_EQ(GameStatic::wait1s.seconds, 1.0f);
}

TEST_F(GameStaticTest, TileBackgroundsComeFromTheirFolderAndAnEmptyFolderGivesNone) {
    // The script hands out its values without checking them against the range. The first 2
    // therefore answers a draw over (0, 0), and an empty folder must still give nullptr. The
    // second 2 picks the last of three pictures, numbered from 0.
    auto draws = test::scriptDraws({2, 2});
    GameStatic::randomIndexBackgroundUnit();
    EXPECT_EQ(draws->asked, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(GameStatic::getBackgroundUnit(), nullptr);

    // Without the reset the second pick would still work from the state of the empty folder. The
    // scripted source and its log outlive the reset, so asked.back() is the draw made after it.
    GameStatic::resetForTests();
    addPictures("BackgroundUnit", 3);
    GameStatic::randomIndexBackgroundUnit();
    ASSERT_NE(GameStatic::getBackgroundUnit(), nullptr);
    EXPECT_EQ(GameStatic::getBackgroundUnit()->path, "BackgroundUnit/2");
    EXPECT_EQ(draws->asked.back(), (std::pair{0, 3}));
}

TEST_F(GameStaticTest, TheTilePrefabAndTheWinEffectsAreTheRegisteredTemplates) {
    engine::registerTemplate("UnitPrefab/Unit", [](engine::Object* parent) -> engine::Object& {
        return engine::createObject("Unit", parent);
    });
    engine::registerTemplate("PrefabWin/zzTestEffect", [](engine::Object* parent) -> engine::Object& {
        return engine::createObject("zzTestEffect", parent);
    });
    // Other win effects may be registered too, so the count is taken at run time. The test relies
    // on its own effect coming last in the list: with five effects the draw is 4 and the range
    // asked for is (0, 5).
    const auto effects = engine::loadAllTemplates("PrefabWin");
    auto draws = test::scriptDraws({static_cast<int>(effects.size()) - 1});
    GameStatic::initialise();
    EXPECT_EQ(GameStatic::unitPrefab.path, "UnitPrefab/Unit");
    EXPECT_TRUE(GameStatic::unitPrefab);
    EXPECT_EQ(GameStatic::getRandomPrefabWin().path, "PrefabWin/zzTestEffect");
    EXPECT_EQ(draws->asked, (std::vector<std::pair<int, int>>{{0, static_cast<int>(effects.size())}}));
}

TEST_F(GameStaticTest, StartGameClearsTheFlagsAndKeepsTheScreenAwakeButLeavesModeRecordsAndTime) {
    // Every value set here differs from its start-up default, so a field that startGame touches
    // can be told from one it leaves alone.
    GameStatic::isPause = GameStatic::isWin = GameStatic::isLose = GameStatic::isClickable = true;
    GameStatic::typeGame = game::TypeGame::Travel;
    GameStatic::dataSpec = game::DataSpec{.levelTravel = 9};
    engine::setTimeScale(0);

    GameStatic::startGame();

    EXPECT_FALSE(GameStatic::isPause || GameStatic::isWin || GameStatic::isLose || GameStatic::isClickable);
    EXPECT_EQ(engine::screenSleep(), engine::ScreenSleep::Never);
    EXPECT_EQ(GameStatic::typeGame, game::TypeGame::Travel);
    EXPECT_EQ(GameStatic::dataSpec->levelTravel, 9);
    EXPECT_EQ(engine::timeScale(), 0);
}

TEST_F(GameStaticTest, EndGameLetsTheScreenSleepAsTheSystemSays) {
    // startGame sets the sleep mode to Never first, so the system setting seen afterwards can only
    // come from endGame.
    GameStatic::startGame();
    GameStatic::endGame();
    EXPECT_EQ(engine::screenSleep(), engine::ScreenSleep::SystemSetting);
}

TEST_F(GameStaticTest, QuitGameClicksClearsOnlyThePauseAndRestoresTheTimeScale) {
    addResource("Audio/click.wav");
    // quitGame plays the click through the audio player. No scene is opened here, so the test
    // builds the player by hand, with its tap source and clip.
    engine::Object& player = engine::createObject("AudioStatic");
    auto& audio = player.add<game::AudioStatic>();
    audio.audioSourceTap = player.add<engine::AudioSource>();
    audio.click = engine::loadClip("Audio/click");
    GameStatic::isPause = GameStatic::isWin = GameStatic::isLose = true;
    engine::setTimeScale(0);
    // Empties the list of started effects, so what is read after quitGame is its click alone.
    engine::audio::takeStartedEffects();

    GameStatic::quitGame();

    EXPECT_EQ(engine::audio::takeStartedEffects(), std::vector<std::string>{"click"});
    EXPECT_FALSE(GameStatic::isPause);
    EXPECT_TRUE(GameStatic::isWin && GameStatic::isLose);
    EXPECT_EQ(engine::timeScale(), 1);
}

}  // namespace
