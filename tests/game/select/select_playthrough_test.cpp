// The daily screen and level select played through as a player would, by taps at the buttons' places
// and the back key, at every shape of screen the scenes are laid out for: a button another covers or
// one outside the view stops the walk where it stands. Their endings pace the adverts as Classic's.
#include <gtest/gtest.h>

#include <string>

#include "platform/input.h"
#include "platform/share.h"
#include "platform/toast.h"
#include "tests/TableNames.h"
#include "tests/game/ViewShapes.h"
#include "tests/game/select/SelectScreens.h"

namespace {

class SelectPlaythrough : public test::SelectScreens, public testing::WithParamInterface<test::ViewShape> {
protected:
    engine::Vec2 screenPixels() const override {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }

    void tapAndWait(const std::string& name, float seconds = 1) {
        tap(name);
        runFor(seconds);
    }
    // The back key on the board: its notice, the level still in play.
    void backKeyOnTheBoard() {
        engine::input::backKey();
        runFrames(1);
        ASSERT_TRUE(engine::toast::current().has_value());
        EXPECT_EQ(engine::activeScene(), "GameClassic");
    }
    // The advert pacer's count of endings, which every board ending goes through.
    int endingsCounted() { return dump()["shell"]["pacer"]["Count_GameOver"]; }
    void pauseAndContinue() {
        tap("clickButtonPause");
        EXPECT_TRUE(shown("panelPause"));
        tap("clickButtonContinue");
        EXPECT_FALSE(shown("panelPause"));
    }
};

TEST_P(SelectPlaythrough, TodaysDealAPastDayAndAnEarlierLevelFromHomeAndBack) {
    restartWith(R"({"levelClassic":3,"levelTravel":2})");
    tapAndWait("OpenDaily");
    ASSERT_EQ(engine::activeScene(), "Daily");
    tapAndWait("PlayDaily");
    ASSERT_EQ(engine::activeScene(), "GameClassic");
    EXPECT_EQ(label("textCurrentlevel"), "Daily - 2027-01-02");
    pauseAndContinue();
    backKeyOnTheBoard();
    const int endingsBefore = endingsCounted();
    winThreeAtATime();
    ASSERT_TRUE(shown("panelWin"));
    EXPECT_EQ(endingsCounted(), endingsBefore + 1) << "the daily win paces the adverts as Classic's";
    tapAndWait("OpenDaily");
    ASSERT_EQ(engine::activeScene(), "Daily");
    tap("ShareDaily");
    EXPECT_EQ(engine::share::lastShared().rfind("Tile Safari daily 2027-01-02: won in ", 0), 0u);
    tapAndWait("PlayDay3");
    EXPECT_EQ(label("textCurrentlevel"), "Daily - 2026-12-30");
    tap("clickButtonPause");
    tapAndWait("OpenHome");
    ASSERT_EQ(engine::activeScene(), "Home");
    EXPECT_EQ(label("textDaily"), "Won, streak 1");

    tapAndWait("OpenLevelsClassic");
    ASSERT_EQ(engine::activeScene(), "LevelSelect");
    tapAndWait("level_2");
    EXPECT_EQ(label("textCurrentlevel"), "Easy - Level 2");
    pauseAndContinue();
    winThreeAtATime();
    ASSERT_TRUE(shown("panelWin"));
    EXPECT_EQ(endingsCounted(), endingsBefore + 2) << "so does a level played again";
    tapAndWait("OpenHome");
    ASSERT_EQ(engine::activeScene(), "Home");
    EXPECT_EQ(label("textLevelClassic"), "Level 3") << "the level played again moved no counter";

    tapAndWait("OpenLevelsTravel");
    ASSERT_EQ(engine::activeScene(), "LevelSelect");
    engine::input::backKey();
    runFrames(1);
    EXPECT_EQ(engine::activeScene(), "Home");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SelectPlaythrough, testing::ValuesIn(test::viewShapes), test::rowName);

}  // namespace
