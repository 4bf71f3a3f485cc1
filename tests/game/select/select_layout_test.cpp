// The daily screen and the level select, headless, on every shape of view they are laid out for and
// one beyond them: every sheet, line, button and level tile shown stands wholly inside the fitted view
// and clear of the others, when the screen opens and after the window changes shape; and both go home
// by the home button and by the back key.
#include <string>
#include <vector>

#include "platform/input.h"
#include "tests/TableNames.h"
#include "tests/game/ViewBoxes.h"
#include "tests/game/select/SelectScreens.h"

namespace {

using test::ViewShape;

struct SelectLayout {
    const char* scene;
    const char* button;  // on the home screen
    std::vector<std::vector<std::string>> apart;
};

std::vector<std::vector<std::string>> dailyParts() {
    std::vector<std::vector<std::string>> apart{
            {"panelTop", "todaySheet", "pastDaysSheet"},
            {"OpenHome", "todaySheet"},
            {"textToday", "textTodayState", "textStreak", "PlayDaily", "ShareDaily"}};
    std::vector<std::string> buttons;  // each row, the whole of it its play button
    for (int ago = 1; ago <= 7; ++ago) {
        const std::string day = std::to_string(ago);
        apart.push_back({"textDay" + day, "textDayState" + day, "playGlyph" + day});
        buttons.push_back("PlayDay" + day);
    }
    apart.push_back(buttons);
    return apart;
}

const SelectLayout daily{"Daily", "OpenDaily", dailyParts()};
const SelectLayout levels{"LevelSelect", "OpenLevelsClassic", {{"panelTop", "levelList"}}};

using LayoutCase = test::ShapeChange<SelectLayout>;

class SelectScreensLayout : public test::SelectScreens, public testing::WithParamInterface<LayoutCase> {
protected:
    engine::Vec2 screenPixels() const override {
        return test::pixelsOf(GetParam().opened);
    }

    // The sheets and buttons, and every level tile shown, apart from each other.
    void expectLaidOut(const std::string& when) {
        for (const std::vector<std::string>& names : GetParam().screen->apart)
            test::expectInsideAndApart(names, when);
        const nlohmann::json shown = dump()["levels"];
        if (shown.is_null())
            return;
        std::vector<std::string> tiles;
        for (int level = shown["first"]; level <= shown["last"]; ++level)
            tiles.push_back("level_" + std::to_string(level));
        test::expectInsideAndApart(tiles, "the level tiles, " + when);
    }
};

// Today won, so the share button shows; the player well into Classic, so the list is scrolled.
TEST_P(SelectScreensLayout, EverythingStaysInsideTheViewAndClearOfTheRest) {
    const LayoutCase& row = GetParam();
    restartWith(R"({"levelClassic":57})", R"({"daily":{"2027-01-02":{"won":true,"bestSeconds":80}}})");
    tap(row.screen->button);
    runFrames(1);
    ASSERT_EQ(engine::activeScene(), row.screen->scene);
    expectLaidOut(std::string("opened at ") + row.opened.name);
    backend().setScreenSize(row.resized.width, row.resized.height);
    runFrames(1);
    expectLaidOut(std::string("changed to ") + row.resized.name);
}

INSTANTIATE_TEST_SUITE_P(ShapesAndScreens, SelectScreensLayout,
                         testing::ValuesIn(test::shapeChanges({&daily, &levels})), test::rowName);

struct WayHome {
    const SelectLayout* screen;
    bool backKey;  // else the home button
};

std::ostream& operator<<(std::ostream& out, const WayHome& row) {
    return out << row.screen->scene << (row.backKey ? " back key" : " home button");
}

class SelectScreensWayHome : public test::SelectScreens, public testing::WithParamInterface<WayHome> {};

// As from the Statistics and Settings screens: the home button and the back key both go home.
TEST_P(SelectScreensWayHome, TheHomeButtonAndTheBackKeyGoHome) {
    tap(GetParam().screen->button);
    runFrames(1);
    ASSERT_EQ(engine::activeScene(), GetParam().screen->scene);
    if (GetParam().backKey)
        engine::input::backKey();
    else
        tap("OpenHome");
    runFrames(1);
    EXPECT_EQ(engine::activeScene(), "Home");
}

INSTANTIATE_TEST_SUITE_P(Screens, SelectScreensWayHome,
                         testing::Values(WayHome{&daily, false}, WayHome{&daily, true},
                                         WayHome{&levels, false}, WayHome{&levels, true}),
                         test::rowName);

}  // namespace
