// What the player's settings come to: the language they chose when the game speaks it, else the
// system's when the game speaks that, else English; reduced motion as chosen, or as the device
// prefers while the choice is "system"; both board buttons shown until hidden.
#include "game/state/SettingsInEffect.h"

#include <gtest/gtest.h>

#include "game/state/GameStatic.h"
#include "platform/device.h"
#include "tests/FreshProcess.h"
#include "tests/TableNames.h"

namespace {

using game::GameStatic;

// Each test puts a player's choice into GameStatic::records and a device preference into the
// engine's overrides, then asks the game:: functions what comes of the two. The parameterized
// suites derive from this fixture and walk tables of choice, device value and expected result. The
// plain tests cover the state without a choice and the two board buttons.
class SettingsInEffect : public testing::Test, protected test::FreshProcess {
protected:
    // Clears both overrides whichever one the test set, so a language or motion forced by one row
    // does not reach the next.
    void TearDown() override {
        engine::device::setLanguageOverride(std::nullopt);
        engine::device::setReducedMotionOverride(std::nullopt);
    }
    // Replaces the records as a whole, so settings the caller leaves out return to their defaults
    // and nothing carries over from an earlier call.
    static void choose(const game::PlayerSettings& settings) {
        GameStatic::records = game::Records{};
        GameStatic::records->settings = settings;
    }
};

struct LanguageCase {
    const char* chosen;
    const char* system;
    const char* inEffect;
};

std::ostream& operator<<(std::ostream& out, const LanguageCase& row) {
    return out << "chosen " << (*row.chosen ? row.chosen : "none") << " system " << row.system;
}

class LanguageInEffect : public SettingsInEffect, public testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageInEffect, IsTheChoiceTheGameSpeaksElseTheSystemsElseEnglish) {
    engine::device::setLanguageOverride(GetParam().system);
    choose({.language = GetParam().chosen});
    EXPECT_EQ(game::languageInEffect(), GetParam().inEffect);
}

// "ko" shows both fallbacks: with the system at "vi" the result is "vi", with "ru" it is "en". A
// system locale such as "pt_BR.UTF-8" has to come out as the code "pt-BR".
INSTANTIATE_TEST_SUITE_P(Choices, LanguageInEffect,
                         testing::Values(LanguageCase{"", "vi", "vi"}, LanguageCase{"", "ko", "en"},
                                         LanguageCase{"ja", "vi", "ja"}, LanguageCase{"en", "ja", "en"},
                                         LanguageCase{"ko", "vi", "vi"}, LanguageCase{"ko", "ru", "en"},
                                         LanguageCase{"", "pt_BR.UTF-8", "pt-BR"}, LanguageCase{"de", "ja", "de"}),
                         test::rowName);

struct MotionCase {
    const char* chosen;
    bool devicePrefers;
    bool reduced;
};

std::ostream& operator<<(std::ostream& out, const MotionCase& row) {
    return out << row.chosen
               << (row.devicePrefers ? " on a device that prefers less" : " on a device that does not");
}

class ReducedMotionInEffect : public SettingsInEffect, public testing::WithParamInterface<MotionCase> {};

TEST_P(ReducedMotionInEffect, IsTheChoiceOrTheDevicesWhileTheChoiceIsTheSystems) {
    engine::device::setReducedMotionOverride(GetParam().devicePrefers);
    choose({.reducedMotion = GetParam().chosen});
    EXPECT_EQ(game::reducedMotionInEffect(), GetParam().reduced);
}

// The last two rows set the choice against the device, so an explicit "on" or "off" must win in
// both directions.
INSTANTIATE_TEST_SUITE_P(Choices, ReducedMotionInEffect,
                         testing::Values(MotionCase{"system", true, true}, MotionCase{"system", false, false},
                                         MotionCase{"on", false, true}, MotionCase{"off", true, false}),
                         test::rowName);

// Without a call to choose() there is no choice to read, so the two overrides decide language and
// motion.
TEST_F(SettingsInEffect, BeforeTheRecordsAreLoadedEverySettingIsItsDefault) {
    engine::device::setLanguageOverride("ja");
    engine::device::setReducedMotionOverride(true);
    EXPECT_EQ(game::languageInEffect(), "ja");
    EXPECT_TRUE(game::reducedMotionInEffect());
    EXPECT_TRUE(game::hintButtonShown());
    EXPECT_TRUE(game::undoButtonShown());
}

// The two switches are opposite in each half, so a function that read the other button's switch
// would fail.
TEST_F(SettingsInEffect, TheBoardButtonsFollowTheirOwnSwitch) {
    choose({.showHint = false, .showUndo = true});
    EXPECT_FALSE(game::hintButtonShown());
    EXPECT_TRUE(game::undoButtonShown());
    choose({.showHint = true, .showUndo = false});
    EXPECT_TRUE(game::hintButtonShown());
    EXPECT_FALSE(game::undoButtonShown());
}

}  // namespace
