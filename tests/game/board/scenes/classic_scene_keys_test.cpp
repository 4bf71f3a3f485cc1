// A Classic level played to its end without a finger: from the home screen and back, with the
// keyboard, and with a gamepad (its pause and continue among the presses), through the scenarios
// that say which keys a player presses.
#include "tests/ScenarioFile.h"
#include "tests/TableNames.h"
#include "tests/app/ScenarioHarness.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using test::Layers;

struct KeysCase {
    const char* scenario;
    bool pauses;  // its dumps include the pause panel and the board after it
};

std::ostream& operator<<(std::ostream& out, const KeysCase& c) {
    return out << c.scenario;
}

class ClassicKeys : public test::ClassicScene, public testing::WithParamInterface<KeysCase> {};

TEST_P(ClassicKeys, ALevelIsPlayedFromHomeToItsWinAndHomeAgain) {
    writeClassic(1, Layers{{39, 40, 41}});
    std::vector<nlohmann::json> dumps = steps(test::scenarioFile(GetParam().scenario));
    ASSERT_EQ(dumps.size(), GetParam().pauses ? 7u : 5u);
    EXPECT_EQ(dumps[0]["focus"], "OpenGameClassic");
    EXPECT_EQ(dumps[1]["scene"], "GameClassic");
    EXPECT_EQ(dumps[1]["focus"], "0_4_4") << "the middle tile, once the layers slid in";
    EXPECT_EQ(dumps[1]["labels"]["textCurrentlevel"], "Easy - Level 1");
    if (GetParam().pauses) {
        EXPECT_TRUE(test::shows(dumps[2], "panelPause"));
        EXPECT_EQ(dumps[2]["focus"], "clickButtonContinue");
        EXPECT_FALSE(test::shows(dumps[3], "panelPause"));
        EXPECT_EQ(dumps[3]["focus"], "0_4_4") << "back where it was before the pause";
        dumps.erase(dumps.begin() + 2, dumps.begin() + 4);
    }
    EXPECT_EQ(dumps[2]["board"]["amountUnit"], 0);
    EXPECT_EQ(dumps[2]["game"]["dataSpec"]["levelClassic"], 2);
    EXPECT_EQ(dumps[3]["focus"], "OpenGameWithMode") << "the win card's Next pill";
    EXPECT_EQ(dumps[4]["scene"], "Home");
    EXPECT_EQ(dumps[4]["labels"]["textLevelClassic"], "Level 2");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ClassicKeys,
                         testing::Values(KeysCase{"classic_keys_win_home", false},
                                         KeysCase{"classic_pad_win_home", true}),
                         test::rowName);

}  // namespace
