// The two screens one tap from home, headless, on every shape of view they are laid out for and one
// beyond them: every sheet, button and chip stands wholly inside the fitted view and clear of the
// others, when the screen opens and after the window changes shape; so do the About card and its parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/TableNames.h"
#include "tests/game/ViewBoxes.h"
#include "tests/game/records/RecordsScreens.h"

namespace {

using test::ViewShape;

struct ScreenLayout {
    const char* button;
    const char* scene;
    std::vector<std::vector<std::string>> apart;  // each list: shown, inside, clear of each other
};

const ScreenLayout statistics{"OpenStatistics",
                              "Statistics",
                              {{"panelTop", "classicSheet", "travelSheet", "unlimitedSheet", "dailySheet",
                                "endlessSheet", "zumblaSheet"},
                               {"OpenHome", "classicSheet"}}};

const ScreenLayout settings{
        "OpenSettings",
        "Settings",
        {{"panelTop", "soundSheet", "choicesSheet", "OpenAbout"},
         {"OpenHome", "soundSheet"},
         {"AudioButtonScript", "MusicButtonScript"},
         {"chooseLanguage_system", "chooseLanguage_en", "chooseLanguage_vi", "chooseLanguage_ja",
          "chooseReducedMotion_system", "chooseReducedMotion_on", "chooseReducedMotion_off", "showHintButton",
          "hideHintButton", "showUndoButton", "hideUndoButton"}}};

using LayoutCase = test::ShapeChange<ScreenLayout>;

class ScreensLayout : public test::RecordsScreens, public testing::WithParamInterface<LayoutCase> {
protected:
    engine::Vec2 screenPixels() const override {
        return test::pixelsOf(GetParam().opened);
    }

    void expectLaidOut(const std::string& when) {
        for (const std::vector<std::string>& names : GetParam().screen->apart)
            test::expectInsideAndApart(names, when);
        if (shown("OpenAbout")) {
            tap("OpenAbout");
            test::expectInsideAndApart({"aboutCard"}, "the About card, " + when);
            test::expectInsideAndApart({"textAboutTitle", "textAboutVersion", "aboutText", "CloseAbout"},
                                       "the About card's parts, " + when);
            tap("CloseAbout");
        }
    }
};

TEST_P(ScreensLayout, EverythingStaysInsideTheViewAndClearOfTheRest) {
    const LayoutCase& row = GetParam();
    startWith({});
    openFromHome(row.screen->button, row.screen->scene);
    expectLaidOut(std::string("opened at ") + row.opened.name);
    backend().setScreenSize(row.resized.width, row.resized.height);
    runFrames(1);
    expectLaidOut(std::string("changed to ") + row.resized.name);
}

INSTANTIATE_TEST_SUITE_P(ShapesAndScreens, ScreensLayout,
                         testing::ValuesIn(test::shapeChanges({&statistics, &settings})), test::rowName);

}  // namespace
