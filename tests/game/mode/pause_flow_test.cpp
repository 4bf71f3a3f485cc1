// The pause flow the game modes share, on a bare engine without players: the flag, the panel and
// the button, the screen sleep, and the clock, which stops only for the modes that stop it.
#include <gtest/gtest.h>

#include "game/mode/PauseFlow.h"
#include "game/state/GameStatic.h"
#include "platform/engine.h"
#include "platform/objects.h"
#include "platform/timing.h"
#include "platform/tween.h"
#include "tests/FreshProcess.h"
#include "tests/TableNames.h"

namespace {

using game::PauseClock;

struct ClockCase {
    PauseClock clock;
    float pausedScale;
};

std::ostream& operator<<(std::ostream& out, const ClockCase& c) {
    return out << (c.clock == PauseClock::Stops ? "ClockStops" : "ClockRunsOn");
}

class PauseFlow : public testing::TestWithParam<ClockCase>, protected test::FreshProcess {
protected:
    void SetUp() override {
        panel = &engine::createObject("panelPause");
        panel->setActive(false);
        button = &engine::createObject("clickButtonPause");
    }
    engine::Engine e;
    engine::Object* panel = nullptr;
    engine::Object* button = nullptr;
};

TEST_P(PauseFlow, PauseShowsThePanelLetsTheScreenSleepAndContinueUndoesIt) {
    game::pauseMode(*panel, *button, GetParam().clock);
    EXPECT_TRUE(game::GameStatic::isPause);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(engine::screenSleep(), engine::ScreenSleep::SystemSetting);
    EXPECT_EQ(engine::timeScale(), GetParam().pausedScale);

    game::continueMode(*panel, *button, GetParam().clock);
    EXPECT_FALSE(game::GameStatic::isPause);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(engine::screenSleep(), engine::ScreenSleep::Never);
    EXPECT_EQ(engine::timeScale(), 1);
}

// Quitting from the pause panel leaves the next scene a running clock and no tween still moving.
TEST_P(PauseFlow, QuitFromThePanelRunsTheClockAgainAndPausesEveryTween) {
    engine::Object& mover = engine::createObject("mover");
    engine::tween::move(mover, {5, 0, 0}, 1);
    e.frame(0.1f);
    game::pauseMode(*panel, *button, GetParam().clock);
    game::quitMode(GetParam().clock);
    EXPECT_EQ(engine::timeScale(), 1);
    const float x = mover.position().x;
    ASSERT_GT(x, 0) << "the tween was under way";
    e.frame(0.5f);
    EXPECT_FLOAT_EQ(mover.position().x, x);
    EXPECT_TRUE(game::GameStatic::isPause) << "quitting leaves the flag to the next scene";
}

INSTANTIATE_TEST_SUITE_P(Modes, PauseFlow,
                         testing::Values(ClockCase{PauseClock::RunsOn, 1}, ClockCase{PauseClock::Stops, 0}),
                         test::rowName);

}  // namespace
