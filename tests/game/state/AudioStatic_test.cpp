// The sound-effect player, its single-instance rule and the sound switch of the home scene.
#include "game/state/AudioStatic.h"

#include <gtest/gtest.h>

#include "game/state/AudioButtonScript.h"
#include "game/state/GameStatic.h"
#include "game/state/MusicStatic.h"
#include "platform/audio.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::AudioStatic;
using game::GameStatic;
using Names = std::vector<std::string>;

// SetUp adds one wav resource for each name, so a new row of Effects needs its clip listed here
// too.
const Names effectNames{"hint",  "refresh",    "match",    "win",  "gameOver", "tapUnit",
                        "click", "tapEndless", "moveFast", "drop", "clear"};

class SoundTest : public test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The clips are added before the scene opens, so they are there however early the sound
        // player loads them.
        for (const std::string& name : effectNames)
            addResource("Audio/" + name + ".wav");
        openScene(test::probeScene);
        // Taking the started effects also empties the list, so a sound begun while the scene
        // opened is not counted in a test.
        engine::audio::takeStartedEffects();
    }
    AudioStatic& player() { return *AudioStatic::audioStatic; }
    // A null result is read as hidden, so a misspelt name would pass every check that an icon is
    // not shown.
    bool isShown(const std::string& name) { return engine::findByName(name) != nullptr; }
    // Looked up afresh at each call, so it stays right after another scene opens; the open scene
    // must hold an object of this name, as the result is not checked for null.
    game::AudioButtonScript& soundSwitch() {
        return *engine::findByName("AudioButtonScript")->get<game::AudioButtonScript>();
    }
};

// One playing method and the clip it must start; onTapSource is true when the clip goes on the
// shared tap source and false for a one-shot.
struct Effect {
    const char* clip;
    void (AudioStatic::*play)();
    bool onTapSource;
};

std::ostream& operator<<(std::ostream& out, const Effect& c) {
    return out << c.clip;
}

class Effects : public SoundTest, public testing::WithParamInterface<Effect> {};

TEST_P(Effects, SoundOnPlaysTheClipOnItsSourceAndSoundOffStartsNothing) {
    const Effect& effect = GetParam();
    (player().*effect.play)();
    EXPECT_EQ(engine::audio::takeStartedEffects(), Names{effect.clip});
    // A reference to the source's own clip, read after the effect was played; for a one-shot it
    // must still be empty, as SetUp leaves it.
    const engine::AudioClip& tapClip = player().audioSourceTap->clip;
    if (effect.onTapSource) {
        ASSERT_TRUE(tapClip);
        EXPECT_EQ(tapClip->name, effect.clip);
        EXPECT_TRUE(player().audioSourceTap->isPlaying());
    } else {
        EXPECT_FALSE(tapClip) << "one-shots leave the tap source alone";
    }

    // The flag is set directly, without the switch, so this checks the test that each play method
    // makes for itself. The first take emptied the list, so a name found below could come only
    // from the second call.
    GameStatic::dataSpec->isSoundOn = false;
    (player().*effect.play)();
    EXPECT_TRUE(engine::audio::takeStartedEffects().empty());
}

// Seven effects share the tap source and four are one-shots. A row with the wrong flag fails,
// since the tap source's clip is checked in both cases.
INSTANTIATE_TEST_SUITE_P(All, Effects,
                         testing::Values(Effect{"win", &AudioStatic::playAudioWin, true},
                                         Effect{"gameOver", &AudioStatic::playAudioGameOver, true},
                                         Effect{"click", &AudioStatic::playAudioClick, true},
                                         Effect{"tapUnit", &AudioStatic::playAudioTapUnit, true},
                                         Effect{"tapEndless", &AudioStatic::playAudioTapEndless, true},
                                         Effect{"hint", &AudioStatic::playAudioHint, true},
                                         Effect{"refresh", &AudioStatic::playAudioRefresh, true},
                                         Effect{"match", &AudioStatic::playAudioMatch, false},
                                         Effect{"moveFast", &AudioStatic::playAudioMoveFast, false},
                                         Effect{"drop", &AudioStatic::playAudioDrop, false},
                                         Effect{"clear", &AudioStatic::playAudioClear, false}),
                         test::rowName);

// The tap source holds one clip at a time: click replaces tapUnit there, while match, started
// between them, leaves no trace on it. The list still names all three in the order they started.
TEST_F(SoundTest, ATapEffectCutsTheOneBeforeOnItsSourceWhileAOneShotPlaysOverBoth) {
    player().playAudioTapUnit();
    player().playAudioMatch();
    player().playAudioClick();
    EXPECT_EQ(engine::audio::takeStartedEffects(), (Names{"tapUnit", "match", "click"}));
    EXPECT_EQ(player().audioSourceTap->clip->name, "click");
}

TEST_F(SoundTest, TheSoundSwitchFlipsItsIconsAndRewritesTheDataFile) {
    EXPECT_TRUE(isShown("soundOn"));
    EXPECT_FALSE(isShown("soundOff"));

    soundSwitch().SoundClick();
    EXPECT_FALSE(GameStatic::dataSpec->isSoundOn);
    EXPECT_FALSE(isShown("soundOn"));
    EXPECT_TRUE(isShown("soundOff"));
    // The file is read straight after the click, with no save called by the test, so the switch
    // itself must save.
    EXPECT_TRUE(test::holdsMembers(readFile(dataFile()), {{"isSoundOn", false}}));

    soundSwitch().SoundClick();
    EXPECT_TRUE(GameStatic::dataSpec->isSoundOn);
    EXPECT_TRUE(isShown("soundOn"));
    EXPECT_FALSE(isShown("soundOff"));
    EXPECT_TRUE(test::holdsMembers(readFile(dataFile()), {{"isSoundOn", true}}));
}

// The setting is looked at when an effect starts; switching it off does not stop the source.
TEST_F(SoundTest, TurningSoundOffLetsTheEffectAlreadySoundingRunOn) {
    player().playAudioWin();
    soundSwitch().SoundClick();
    EXPECT_TRUE(player().audioSourceTap->isPlaying());
}

TEST_F(SoundTest, TheSwitchShowsTheSavedSettingWhenTheSceneOpens) {
    soundSwitch().SoundClick();
    // Home opens after the setting changed, so its icons must be set from that setting at opening
    // and not left as the scene lays them out.
    openScene("Home");
    EXPECT_FALSE(isShown("soundOn"));
    EXPECT_TRUE(isShown("soundOff"));
}

TEST_F(SoundTest, LoadingTheHomeSceneAgainKeepsTheFirstPlayersAndDropsTheCopies) {
    // Ids are kept rather than references, so the comparison holds even if an object is destroyed
    // on the way.
    const engine::ObjectId audio = AudioStatic::audioStatic->object().id();
    const engine::ObjectId music = game::MusicStatic::musicStatic->object().id();
    for (const char* scene : {test::probeScene, "Home", "Home"}) {
        openScene(scene);
        EXPECT_EQ(AudioStatic::audioStatic->object().id(), audio) << scene;
        EXPECT_EQ(game::MusicStatic::musicStatic->object().id(), music) << scene;
        int players = 0;
        e.walk([&](engine::Object& object) {
            // Each match adds one. The total must stay at 2, one sound player and one music
            // player, so a copy left behind by a reopened scene would make it 3 or 4.
            players += object.name() == "AudioStatic" || object.name() == "MusicStatic";
            return true;
        });
        EXPECT_EQ(players, 2) << scene;
    }
}

}  // namespace
