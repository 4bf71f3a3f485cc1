// The music player and the music switch of the home scene.
#include "game/state/MusicStatic.h"

#include <gtest/gtest.h>

#include "game/state/GameStatic.h"
#include "game/state/MusicButtonScript.h"
#include "platform/audio.h"
#include "tests/game/state/ScriptedRandom.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;
using game::MusicStatic;
using Draws = std::vector<std::pair<int, int>>;

class MusicTest : public test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        addResource("Music/0.ogg");
        addResource("Music/1.ogg");
        openScene("Home");
    }
    MusicStatic& player() { return *MusicStatic::musicStatic; }
    engine::AudioSource& source() { return *player().audioSource; }
    std::string clip() { return source().clip ? source().clip->name : "<none>"; }
    bool isShown(const std::string& name) { return engine::findByName(name) != nullptr; }
    game::MusicButtonScript& musicSwitch() {
        return *engine::findByName("MusicButtonScript")->get<game::MusicButtonScript>();
    }
};

TEST_F(MusicTest, ThePlayerCountsItsTracksWhenCreated) {
    EXPECT_EQ(player().lengthAudioLoop, 2);
}

TEST_F(MusicTest, PlayMusicStartsARandomTrackFromItsBeginning) {
    auto draws = test::scriptDraws({1, 0});
    player().playMusic();
    EXPECT_EQ(clip(), "1");
    EXPECT_TRUE(source().isPlaying());
    player().playMusic();
    EXPECT_EQ(clip(), "0");
    EXPECT_EQ(draws->asked, (Draws{{0, 2}, {0, 2}}));
}

TEST_F(MusicTest, PlayMusicWithTheSwitchOffLeavesClipAndPauseUntouched) {
    test::scriptDraws({1});
    player().playMusic();
    player().pauseMusic();
    GameStatic::dataSpec->isMusicOn = false;
    auto draws = test::scriptDraws();

    player().playMusic();
    player().playMusicAny(source().clip);

    EXPECT_EQ(clip(), "1");
    EXPECT_TRUE(source().isPaused());
    EXPECT_TRUE(draws->asked.empty());
}

TEST_F(MusicTest, ContinueResumesThePausedTrackWithoutANewDraw) {
    test::scriptDraws({1});
    player().playMusic();
    player().pauseMusic();
    auto draws = test::scriptDraws();
    player().continueMusic();
    EXPECT_EQ(clip(), "1");
    EXPECT_TRUE(source().isPlaying());
    EXPECT_TRUE(draws->asked.empty());
}

TEST_F(MusicTest, ContinueWithNoTrackYetPicksOneAndPlaysIt) {
    auto draws = test::scriptDraws({1});
    player().continueMusic();
    EXPECT_EQ(clip(), "1");
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(draws->asked, (Draws{{0, 2}}));
}

TEST_F(MusicTest, TheMusicSwitchPausesAndResumesAndRewritesTheDataFile) {
    test::scriptDraws({1});
    player().playMusic();

    musicSwitch().SoundClick();
    EXPECT_TRUE(source().isPaused());
    EXPECT_FALSE(isShown("musicOn"));
    EXPECT_TRUE(isShown("musicOff"));
    EXPECT_NE(readFile(dataFile()).find(R"("isMusicOn":false)"), std::string::npos);

    musicSwitch().SoundClick();
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(clip(), "1");
    EXPECT_TRUE(isShown("musicOn"));
    EXPECT_FALSE(isShown("musicOff"));
    EXPECT_NE(readFile(dataFile()).find(R"("isMusicOn":true)"), std::string::npos);
}

TEST_F(MusicTest, MusicSwitchedOnWhilePausedStaysSilentUntilContinue) {
    test::scriptDraws({1});
    player().playMusic();
    GameStatic::isPause = true;
    player().pauseMusic();

    musicSwitch().SoundClick();
    EXPECT_TRUE(source().isPaused());
    musicSwitch().SoundClick();
    EXPECT_FALSE(source().isPlaying()) << "on again while paused";

    GameStatic::isPause = false;
    player().continueMusic();
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(MusicTest, MusicSwitchedOnWhenItWasOffSinceStartUpStartsARandomTrack) {
    musicSwitch().SoundClick();
    openScene("Home");
    EXPECT_FALSE(isShown("musicOn"));
    EXPECT_TRUE(isShown("musicOff"));
    auto draws = test::scriptDraws({0});

    musicSwitch().SoundClick();

    EXPECT_EQ(clip(), "0");
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(draws->asked, (Draws{{0, 2}}));
}

TEST_F(MusicTest, LoadingTheHomeSceneAgainKeepsTheMusicPlaying) {
    test::scriptDraws({1});
    player().playMusic();
    openScene("Home");
    EXPECT_EQ(clip(), "1");
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(engine::audio::musicState()->clip, "1");
}

}  // namespace
