// The first-run tutorial on a bare engine: its OK button's delay, the thirteen steps of one cycle,
// and what hiding and showing the panel again do.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/home/PanelTutorial.h"
#include "game/state/GameStatic.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/tween.h"

#include "tests/FrameTime.h"
#include "tests/FreshProcess.h"
#include "tests/TableNames.h"

namespace {

using engine::Object;
using engine::Vec3;

using test::frame;

// A panel laid out as the home screen lays it out: upper cell 5 + i above lower cell i, a row of
// seven queue slots below, the hand resting to the right.
class TutorialTest : public testing::Test, protected test::FreshProcess {
protected:
    void SetUp() override {
        e.build([this] { buildPanel(); });
    }

    void buildPanel() {
        // The parent is made first because child() hangs every later object under it. Fields of
        // the tutorial are filled by hand, and the push order makes each vector's index the slot
        // or cell number that the tests use.
        panel = &engine::createObject("panelTutorial");
        tutorial = &panel->add<game::PanelTutorial>();
        for (int slot = 0; slot < 7; ++slot) {
            Object& dummy = child("arrTempUnitOnQueue" + std::to_string(slot), slotAt(slot));
            dummy.add<engine::CanvasGroup>();
            tutorial->arrTempUnitOnQueue.push_back(dummy);
        }
        tutorial->textHold = child("textHold", {});
        tutorial->textCanNotClick = child("textCanNotClick", {});
        tutorial->textClick = child("textClick", {});
        for (int cell = 0; cell < 10; ++cell) {
            Object& rest = child("cell_StartPosition" + std::to_string(cell), restAt(cell));
            tutorial->cell_StartPosition.push_back(rest);
            // Cells start away from their resting places: the first step must put them back.
            Object& image = child("arrImageCell" + std::to_string(cell), {-9, -9, 0});
            tutorial->arrImageCell.push_back(image.add<engine::Image>());
        }
        tutorial->handStartPosition = child("handStartPosition", handRest);
        // The hand starts away from handRest, so finding it there later shows that the tutorial
        // moved it.
        tutorial->hand = child("hand", {});
        tutorial->buttonOk = child("buttonOk", {});
        // The panel must end up hidden, so that setActive(true) in showAndRunTo is a real change
        // from hidden to shown.
        panel->setActive(false);
    }

    // Places are set relative to the panel but checked through position(), so the panel itself
    // must add no offset.
    Object& child(const std::string& name, Vec3 at) {
        Object& object = engine::createObject(name, panel);
        object.setLocalPosition(at);
        return object;
    }

    static Vec3 slotAt(int slot) { return {static_cast<float>(slot) - 3, -3, 0}; }
    // The column is the remainder by five: cell 7 stands at (0, 0.5), half a unit above cell 2 at
    // (0, 0).
    static Vec3 restAt(int cell) { return {static_cast<float>(cell % 5) - 2, cell < 5 ? 0.0f : 0.5f, 0}; }

    // Shows the panel and advances to `seconds` after it was shown (a little over, so a step due
    // exactly then has run and a tween of 0.3 s started then has not yet ended).
    void showAndRunTo(float seconds) {
        // Time counts from this call only if the panel was hidden before it; a test that shows the
        // panel twice hides it in between.
        panel->setActive(true);
        runFor(seconds);
    }
    void runFor(float seconds) {
        // Adding a half rounds to the nearest whole frame: a quotient of 5.9999 gives 6 frames,
        // where plain truncation would give 5. Each call rounds on its own.
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i)
            e.frame(frame);
    }

    bool shown(const engine::Ref<Object>& object) const { return object->activeInHierarchy(); }
    // Reads the cell's own flag, so unlike shown() it does not depend on whether the panel is
    // active.
    bool cellShown(int cell) const { return tutorial->arrImageCell[cell]->object().activeSelf(); }
    engine::Color cellColor(int cell) const { return tutorial->arrImageCell[cell]->color; }
    Vec3 cellAt(int cell) const { return tutorial->arrImageCell[cell]->object().position(); }
    float queueAlpha(int slot) const {
        return tutorial->arrTempUnitOnQueue[slot]->get<engine::CanvasGroup>()->alpha;
    }
    // The texts are asked in a fixed order and the first one shown wins; "none" means that all
    // three are hidden.
    std::string textShown() const {
        if (shown(tutorial->textHold))
            return "textHold";
        if (shown(tutorial->textCanNotClick))
            return "textCanNotClick";
        return shown(tutorial->textClick) ? "textClick" : "none";
    }
    // The numbers come out in ascending order, so expected lists must be written in that order
    // too.
    std::vector<int> cellsShown() const {
        std::vector<int> cells;
        for (int cell = 0; cell < 10; ++cell)
            if (cellShown(cell))
                cells.push_back(cell);
        return cells;
    }

    static constexpr Vec3 handRest{4, -1, 0};
    // Bases are constructed before members and destroyed after them, so the FreshProcess base
    // outlives the engine.
    engine::Engine e;
    Object* panel = nullptr;
    game::PanelTutorial* tutorial = nullptr;
};

void expectColor(engine::Color actual, engine::Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4) << what;
}

// Only x and y are compared; depth is left out.
void expectAt(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

constexpr engine::Color white{1, 1, 1, 1};

TEST_F(TutorialTest, TheOkButtonStaysHiddenForFourSecondsEachTimeThePanelIsShown) {
    showAndRunTo(3.95f);
    EXPECT_FALSE(shown(tutorial->buttonOk));
    runFor(0.1f);
    EXPECT_TRUE(shown(tutorial->buttonOk));

    panel->setActive(false);
    // The button was visible a moment ago, so its absence here shows that the four seconds are
    // counted anew.
    showAndRunTo(3.95f);
    EXPECT_FALSE(shown(tutorial->buttonOk));
    runFor(0.1f);
    EXPECT_TRUE(shown(tutorial->buttonOk));
}

// What one cycle of 10.4 s shows, a moment into each stretch of it.
struct Moment {
    float seconds;
    const char* text;
    std::vector<int> cells;
};

// Found by argument lookup in this namespace; gtest uses it to print the row of a failing case.
std::ostream& operator<<(std::ostream& out, const Moment& c) {
    return out << c.seconds << " s " << c.text;
}

class TutorialCycle : public TutorialTest, public testing::WithParamInterface<Moment> {};

TEST_P(TutorialCycle, ShowsTheTextAndTheCellsOfItsStep) {
    // Each row gets its own fixture, so its seconds run from a first showing and no row builds on
    // another.
    showAndRunTo(GetParam().seconds);
    EXPECT_EQ(textShown(), GetParam().text);
    EXPECT_EQ(cellsShown(), GetParam().cells);
}

const std::vector<int> allCells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
        OneCycle, TutorialCycle,
        testing::Values(Moment{0.05f, "textHold", {}}, Moment{2.9f, "textHold", {}},
                        Moment{3.1f, "textCanNotClick", allCells}, Moment{5.2f, "textCanNotClick", allCells},
                        Moment{5.4f, "textClick", allCells}, Moment{7.1f, "textClick", allCells},
                        Moment{7.3f, "textClick", {0, 1, 2, 3, 4, 7, 8}},
                        Moment{9.3f, "textClick", {0, 1, 2, 3, 4, 7, 8}},
                        Moment{9.5f, "textClick", {0, 1, 3, 4}}, Moment{10.3f, "textClick", {0, 1, 3, 4}},
                        Moment{10.5f, "textHold", {}}, Moment{13.5f, "textCanNotClick", allCells}),
        test::rowName);

TEST_F(TutorialTest, TheFirstStepSweepsTheQueueAndPutsEveryCellBackWhite) {
    showAndRunTo(0.05f);
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(queueAlpha(slot), 1) << "slot " << slot;
    for (int cell = 0; cell < 10; ++cell) {
        expectAt(cellAt(cell), restAt(cell), "cell " + std::to_string(cell));
        expectColor(cellColor(cell), white, "cell " + std::to_string(cell));
    }
    // Now at 1.25 s. Only the height is checked, since x is still changing during the sweep.
    runFor(1.2f);
    EXPECT_NEAR(tutorial->hand->position().y, slotAt(0).y, 1e-3)
            << "half way, the hand sweeps along the queue";
    runFor(1.4f);
    expectAt(tutorial->hand->position(), handRest, "the sweep ends where the hand rests");
}

TEST_F(TutorialTest, CoveredCellsStayGreyUntilUncoveredAndTheTappedCellsFillTheQueue) {
    showAndRunTo(3.7f);
    for (int cell = 0; cell < 5; ++cell)
        expectColor(cellColor(cell), game::GameStatic::colorFade, "covered cell " + std::to_string(cell));
    EXPECT_EQ(queueAlpha(0), 0);
    expectAt(tutorial->hand->position(), handRest, "the hand left the covered cell alone");

    runFor(3.3f);  // 7.0 s: cells 5, 6, 9 in the first three slots, cells 0, 1, 4 uncovered
    expectAt(cellAt(5), slotAt(0), "cell 5");
    expectAt(cellAt(6), slotAt(1), "cell 6");
    expectAt(cellAt(9), slotAt(2), "cell 9");
    // Lower cell i is freed when upper cell 5 + i leaves, so taking 5, 6 and 9 frees 0, 1 and 4,
    // while 7 and 8 still cover 2 and 3.
    for (int cell : {0, 1, 4})
        expectColor(cellColor(cell), white, "uncovered cell " + std::to_string(cell));
    for (int cell : {2, 3})
        expectColor(cellColor(cell), game::GameStatic::colorFade,
                    "still covered cell " + std::to_string(cell));

    runFor(2.1f);  // 9.1 s: cells 7, 8 and the freed cell 2 in the queue; cell 3 white, never tapped
    // The first three slots are used again, because cells 5, 6 and 9 have vanished by now.
    expectAt(cellAt(7), slotAt(0), "cell 7");
    expectAt(cellAt(8), slotAt(1), "cell 8");
    expectAt(cellAt(2), slotAt(2), "cell 2");
    expectAt(cellAt(3), restAt(3), "cell 3");
    expectColor(cellColor(3), white, "cell 3");
}

TEST_F(TutorialTest, HidingPausesEveryTweenAndStopsTheDemonstration) {
    // Created without the panel as parent, so its tween stopping shows that hiding reaches beyond
    // the panel's own objects.
    Object& unrelated = engine::createObject("unrelated");
    showAndRunTo(5.75f);  // the hand on its way to cell 6, cell 5 flying to the first slot
    engine::tween::move(unrelated, {10, 0, 0}, 1);
    e.frame(frame);
    Vec3 handBefore = tutorial->hand->position();
    Vec3 unrelatedBefore = unrelated.position();

    panel->setActive(false);
    // Three seconds outlast the one-second tween, which would have reached x = 10 had it gone on.
    runFor(3);
    expectAt(tutorial->hand->position(), handBefore, "the hand");
    expectAt(unrelated.position(), unrelatedBefore, "a tween of another object");
    EXPECT_FALSE(engine::isRunning(tutorial->coroutineTutorial));
}

TEST_F(TutorialTest, ShowingAgainStartsAFreshCycleFromTheFirstStep) {
    showAndRunTo(7.3f);  // cells 5, 6, 9 have vanished, 0, 1 and 4 are white
    panel->setActive(false);
    panel->setActive(true);
    // No frame has run since the panel was shown, so the text and the hidden cells must be set by
    // the showing itself; places, colours and queue alpha are checked after one frame.
    EXPECT_EQ(textShown(), "textHold");
    EXPECT_EQ(cellsShown(), std::vector<int>{});
    e.frame(frame);
    for (int cell = 0; cell < 10; ++cell) {
        expectAt(cellAt(cell), restAt(cell), "cell " + std::to_string(cell));
        expectColor(cellColor(cell), white, "cell " + std::to_string(cell));
    }
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(queueAlpha(slot), 1) << "slot " << slot;
    // The button had appeared during the first 7.3 s, so this also checks that it is hidden again.
    EXPECT_FALSE(shown(tutorial->buttonOk));
    // A cycle carried on from 7.3 s would now be at about 10.5 s and show "textHold"; only a fresh
    // one has reached "textCanNotClick".
    runFor(3.2f);
    EXPECT_EQ(textShown(), "textCanNotClick");
}

}  // namespace
