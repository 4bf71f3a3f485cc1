// The way to and from the two screens one tap from home: each opens from its button; its home button
// and the back key both go back home, and only the home screen quits, on a second back press there.
// Opened on their own, without the saves the home screen loads, they go home.
#include <gtest/gtest.h>

#include <string>

#include "platform/toast.h"
#include "tests/TableNames.h"
#include "tests/app/ScenarioHarness.h"
#include "tests/game/records/RecordsScreens.h"

namespace {

struct Screen {
    const char* button;
    const char* scene;
};

std::ostream& operator<<(std::ostream& out, const Screen& row) {
    return out << row.scene;
}

class ScreensFromHome : public test::RecordsScreens, public testing::WithParamInterface<Screen> {};

TEST_P(ScreensFromHome, GoBackHomeByTheirButtonAndByTheBackKeyAndOnlyHomeQuits) {
    startWith({});
    openFromHome(GetParam().button, GetParam().scene);
    tap("OpenHome");
    EXPECT_EQ(engine::activeScene(), "Home");

    openFromHome(GetParam().button, GetParam().scene);
    engine::toast::show({}, 0);  // a toast an earlier test left would hide whether this one shows one
    const nlohmann::json back = steps("key back\nframes 1\ndump\n").at(0);
    EXPECT_EQ(back["scene"], "Home");
    EXPECT_FALSE(back["shell"]["quit"]);
    EXPECT_TRUE(back["shell"]["toast"].is_null()) << "leaving the screen is not the first press of a quit";

    const nlohmann::json once = steps("frames 40\nkey back\ndump\n").at(0);
    EXPECT_FALSE(once["shell"]["quit"]);
    EXPECT_EQ(once["shell"]["toast"], "Please click BACK again to exit");
    const nlohmann::json twice = steps("key back\ndump\n").at(0);
    EXPECT_TRUE(twice["shell"]["quit"]);
}

TEST_P(ScreensFromHome, OpenedWithoutTheSavesGoHome) {
    test::ScenarioSetup setup;
    setup.firstScene = GetParam().scene;
    const test::ScenarioRun run = test::runScenario("frames 2\ndump\n", setup);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.dumps.at(0)["scene"], "Home");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensFromHome,
                         testing::Values(Screen{"OpenStatistics", "Statistics"},
                                         Screen{"OpenSettings", "Settings"}),
                         test::rowName);

}  // namespace
