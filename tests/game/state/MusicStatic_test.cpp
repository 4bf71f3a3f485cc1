// The music player and the music switch of the home scene.
#include "game/state/MusicStatic.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/state/GameStatic.h"
#include "game/state/MusicButtonScript.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/state/ScriptedRandom.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;
using game::MusicStatic;
using Draws = std::vector<std::pair<int, int>>;

// Drives the music player and the music switch against scripted random draws, then reads the
// outcome from the audio source, the scene and the data file. Two track files are put in place
// before the probe scene opens, because the player counts them as it is created. The tests share
// GameStatic's switch and pause flags with the code they exercise, and script their draws right
// before the calls whose draws matter.
class MusicTest : public test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        addResource("Music/0.ogg");
        addResource("Music/1.ogg");
        openScene(test::probeScene);
    }
    MusicStatic& player() { return *MusicStatic::musicStatic; }
    engine::AudioSource& source() { return *player().audioSource; }
    std::string clip() { return source().clip ? source().clip->name : "<none>"; }
    bool isShown(const std::string& name) { return engine::findByName(name) != nullptr; }
    // Neither lookup is checked, so the open scene must hold the switch object with its component.
    game::MusicButtonScript& musicSwitch() {
        return *engine::findByName("MusicButtonScript")->get<game::MusicButtonScript>();
    }
};

TEST_F(MusicTest, ThePlayerCountsItsTracksWhenCreated) {
    EXPECT_EQ(player().lengthAudioLoop, 2);
}

TEST_F(MusicTest, PlayMusicStartsARandomTrackFromItsBeginning) {
    // With two tracks each draw asks for {0, 2}: the high bound is the track count, not the last
    // index. The answers 1 and 0 pick clips "1" and "0".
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
    // Set directly instead of through SoundClick, so the guard inside the play calls is tested
    // without the click's own pausing and saving.
    GameStatic::dataSpec->isMusicOn = false;
    auto draws = test::scriptDraws();

    player().playMusic();
    // The clip passed is the one already set, so its name could not reveal a call that got
    // through; the isPaused check does.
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
    // The file is read again after each click, which shows that the click itself saves the
    // setting.
    EXPECT_TRUE(test::holdsMembers(readFile(dataFile()), {{"isMusicOn", false}}));

    musicSwitch().SoundClick();
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(clip(), "1");
    EXPECT_TRUE(isShown("musicOn"));
    EXPECT_FALSE(isShown("musicOff"));
    EXPECT_TRUE(test::holdsMembers(readFile(dataFile()), {{"isMusicOn", true}}));
}

TEST_F(MusicTest, MusicSwitchedOnWhilePausedStaysSilentUntilContinue) {
    test::scriptDraws({1});
    player().playMusic();
    GameStatic::isPause = true;
    player().pauseMusic();

    musicSwitch().SoundClick();
    EXPECT_TRUE(source().isPaused());
    // The switch is on again here, but isPause still holds, so the click must not start the
    // source.
    musicSwitch().SoundClick();
    EXPECT_FALSE(source().isPlaying()) << "on again while paused";

    GameStatic::isPause = false;
    player().continueMusic();
    EXPECT_TRUE(source().isPlaying());
}

class MusicOffSinceStartUp : public MusicTest, public testing::WithParamInterface<const char*> {};

// Nothing has played yet; with the switch off, the home screen's opening does not play either.
TEST_P(MusicOffSinceStartUp, MusicSwitchedOnWhenItWasOffSinceStartUpStartsARandomTrack) {
    // The click has to come before the scene opens, so that the opening already finds the switch
    // off.
    musicSwitch().SoundClick();
    openScene(GetParam());
    EXPECT_FALSE(isShown("musicOn"));
    EXPECT_TRUE(isShown("musicOff"));
    // Scripted after the opening, so that the recorded list holds the draws of the next click and
    // none made while the scene loaded.
    auto draws = test::scriptDraws({0});

    musicSwitch().SoundClick();

    EXPECT_EQ(clip(), "0");
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(draws->asked, (Draws{{0, 2}}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MusicOffSinceStartUp, test::probeAndHome(), test::rowName);

TEST_F(MusicTest, LoadingASceneWithThePlayersAgainKeepsTheMusicPlaying) {
    test::scriptDraws({1});
    player().playMusic();
    openScene(test::probeScene);
    EXPECT_EQ(clip(), "1");
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(engine::audio::musicState()->clip, "1");
}

// Every draw gives its low bound, so whatever else the opening draws, its track is "0".
TEST_F(MusicTest, OpeningTheHomeSceneKeepsThePlayerAndPlaysAFreshTrack) {
    // The track before the opening is "1", so finding "0" afterwards proves a new draw and not a
    // resumed clip.
    test::scriptDraws({1});
    player().playMusic();
    // The id is copied because player() follows the static pointer and would return a replacement
    // just as readily.
    const engine::ObjectId music = player().object().id();
    test::scriptDraws();

    openScene("Home");

    EXPECT_EQ(player().object().id(), music);
    EXPECT_EQ(clip(), "0");
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(engine::audio::musicState()->clip, "0");
}

// In the browser the tracks come in a pack fetched once the home screen runs, after it asked for music;
// the page makes their folder beforehand.
class MusicTracksArrivingLate : public test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        std::filesystem::create_directories(resources() + "/Music");
        openScene(test::probeScene);
    }
    MusicStatic& player() { return *MusicStatic::musicStatic; }
    engine::AudioSource& source() { return *player().audioSource; }
    // Steps about sixty frames per second instead of one long frame, so work spread over several
    // frames gets its turns.
    void runSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60)
            e.frame(1.f / 60);
    }
};

TEST_F(MusicTracksArrivingLate, MusicAskedForBeforeItsTracksStartsOnceTheyArrive) {
    player().playMusic();
    runSeconds(1);
    EXPECT_FALSE(source().isPlaying());

    // Nothing calls the player after this; it has to notice the file by itself, start the earlier
    // request and bring its count to 1.
    addResource("Music/0.ogg");
    runSeconds(1);

    ASSERT_TRUE(source().clip);
    EXPECT_EQ(source().clip->name, "0");
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(player().lengthAudioLoop, 1);
}

// The next deal follows the music's draw: it must be the deal of a run whose tracks were there.
TEST_F(MusicTracksArrivingLate, TheRandomChoicesAfterTheMusicAreThoseOfARunWithItsTracks) {
    engine::random::seed(7);
    player().playMusic();
    // The number drawn next reveals how far playMusic moved the generator. It must move equally
    // far with no tracks as with three, or later deals would depend on when the pack arrived.
    const int whileOnTheirWay = engine::random::range(0, 1000000);

    for (const char* track : {"Music/0.ogg", "Music/1.ogg", "Music/2.ogg"})
        addResource(track);
    runSeconds(1);
    // Seeding again after the frames discards whatever was drawn while the tracks arrived, so both
    // runs start from the same state.
    engine::random::seed(7);
    player().playMusic();
    const int withTracks = engine::random::range(0, 1000000);

    EXPECT_EQ(whileOnTheirWay, withTracks);
}

TEST_F(MusicTracksArrivingLate, MusicPausedBeforeItsTracksArriveStaysSilent) {
    player().playMusic();
    // Pausing must also cancel the request still waiting for tracks, or the music would start
    // during the pause.
    player().pauseMusic();

    addResource("Music/0.ogg");
    runSeconds(1);

    EXPECT_FALSE(source().isPlaying());
}

}  // namespace
