// The modes' rules cards through the real scenes: shown by itself the first time Endless or Zumbla
// opens for a player whose tutorial file comes from before the cards (time standing still, the run
// waiting, the flag saved before it shows), never again after; and shown again from each pause
// panel's "?", the board's included, over the pause panel, which OK leaves as it was.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/state/GameStatic.h"
#include "platform/storage.h"
#include "platform/timing.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/GameSceneTest.h"

namespace {

using game::GameStatic;

struct FirstTimeCase {
    const char* mode;
    const char* open;                // the home screen's button
    bool game::TutorialSpec::*seen;  // the flag the card sets
    const char* flag;                // its name in Tutorial.json
    const char* labelOfTheRun;       // a label that shows the run is under way
};

std::ostream& operator<<(std::ostream& out, const FirstTimeCase& row) {
    return out << row.mode;
}

class RulesCardFirstTime : public test::GameSceneTest, public testing::WithParamInterface<FirstTimeCase> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        startGame(TS_RESOURCES_DIR, 3);
        // A tutorial file written before the rules cards: only the board's flag in it.
        writeText(data() + "/Tutorial.json", R"({"hasShowTutorial":true})");
        GameStatic::tutorialSpec = game::TutorialSpec{.hasShowTutorial = true};
    }
    std::string savedTutorial() const {
        return engine::storage::readAllText(data() + "/Tutorial.json").value_or("");
    }
};

TEST_P(RulesCardFirstTime, ShowsOnceWithTimeStandingStillUntilOK) {
    const FirstTimeCase& c = GetParam();
    tap(c.open);
    runFrames(2);
    EXPECT_TRUE(shown("panelRules")) << "the first opening shows the rules";
    EXPECT_TRUE(shown("clickButtonRulesOk"));
    EXPECT_EQ(engine::timeScale(), 0);
    EXPECT_TRUE(GameStatic::isPause);
    EXPECT_FALSE(shown("clickButtonPause")) << "no pause over the card";
    EXPECT_TRUE(test::holdsMembers(savedTutorial(), {{c.flag, true}, {"hasShowTutorial", true}}))
            << "saved before the card is closed: " << savedTutorial();
    const double gameTime = engine::time();
    runFor(3);
    EXPECT_EQ(engine::time(), gameTime) << "time stands still while the card shows";

    tap("clickButtonRulesOk");
    EXPECT_FALSE(shown("panelRules"));
    EXPECT_EQ(engine::timeScale(), 1);
    EXPECT_FALSE(GameStatic::isPause);
    EXPECT_TRUE(shown("clickButtonPause"));
    runFor(1);
    EXPECT_GT(engine::time(), gameTime + 0.9);
    EXPECT_TRUE(shown(c.labelOfTheRun));

    tap("clickButtonPause");
    tap("OpenHome");
    runFrames(2);
    tap(c.open);
    runFrames(2);
    EXPECT_FALSE(shown("panelRules")) << "the second opening goes straight to play";
    EXPECT_EQ(engine::timeScale(), 1);
    EXPECT_TRUE(GameStatic::tutorialSpec.value().*c.seen);
}

INSTANTIATE_TEST_SUITE_P(
        Modes, RulesCardFirstTime,
        testing::Values(FirstTimeCase{"Endless", "OpenEndless", &game::TutorialSpec::hasShowEndless,
                                      "hasShowEndless", "textScore"},
                        FirstTimeCase{"Zumbla", "OpenZumbla", &game::TutorialSpec::hasShowZumbla,
                                      "hasShowZumbla", "imageProcess"}),
        test::rowName);

struct AskCase {
    const char* mode;
    const char* reachIt;    // scenario steps from the home screen to the mode in play
    float timeScalePaused;  // the pause panel's clock: stopped, or the board's running on
};

std::ostream& operator<<(std::ostream& out, const AskCase& row) {
    return out << row.mode;
}

class RulesCardAsked : public test::GameSceneTest, public testing::WithParamInterface<AskCase> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        startGame(TS_RESOURCES_DIR, 3);
    }
};

TEST_P(RulesCardAsked, ThePausePanelsQuestionMarkShowsTheRulesOverItAndOKGoesBackToIt) {
    const AskCase& c = GetParam();
    steps(c.reachIt);
    tap("clickButtonPause");
    ASSERT_TRUE(shown("panelPause"));
    EXPECT_FALSE(shown("panelRules"));
    sounds();
    tap("clickButtonRules");
    EXPECT_TRUE(shown("panelRules"));
    EXPECT_TRUE(shown("panelPause")) << "the card stands over the pause panel";
    EXPECT_EQ(engine::timeScale(), c.timeScalePaused);
    const std::vector<std::string> clicked = sounds();
    EXPECT_EQ(clicked, std::vector<std::string>{"click"}) << "the button clicks";

    tap("clickButtonRulesOk");
    EXPECT_FALSE(shown("panelRules"));
    EXPECT_TRUE(shown("panelPause")) << "back on the pause panel";
    EXPECT_TRUE(GameStatic::isPause);
    EXPECT_EQ(engine::timeScale(), c.timeScalePaused) << "the clock as the pause left it";
    tap("clickButtonContinue");
    EXPECT_FALSE(shown("panelPause"));
    EXPECT_FALSE(GameStatic::isPause);
    EXPECT_EQ(engine::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, RulesCardAsked,
                         testing::Values(AskCase{"Endless", "tap OpenEndless\nwait 1\n", 0},
                                         AskCase{"Zumbla", "tap OpenZumbla\nwait 4\n", 0},
                                         AskCase{"Board", "tap OpenGameClassic\nwait 1\n", 1}),
                         test::rowName);

}  // namespace
