// The scene kit's shared panels on a bare engine: which buttons they carry, where their lines stand,
// and that each button runs exactly the binding it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/Kit.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "tests/FreshProcess.h"

namespace {

using engine::Object;

// Tests build a panel inside e.build, look its pieces up by object name and press buttons through
// their own click, so no pointer position or hit-testing takes part. The bindings come from
// record, which appends a label to taps, and comparing the whole list afterwards shows which
// bindings ran and in what order. A missing, doubled or swapped call therefore fails the
// comparison.
class KitPanels : public testing::Test, protected test::FreshProcess {
protected:
    engine::Engine e;
    std::vector<std::string> taps;

    // The label is captured by value because the argument is often a temporary. The fixture is
    // captured by pointer, so the callback must not run after the test object is gone.
    std::function<void()> record(const std::string& what) {
        return [this, what] { taps.push_back(what); };
    }
    static Object& named(const std::string& name) {
        Object* object = engine::findByName(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    static void click(const std::string& name) { named(name).get<engine::Button>()->click(); }

    // What a built end card hands back, kept past the build.
    struct Card {
        // Lets a test declare the card before e.build and fill it inside the build callback.
        Card() = default;
        // The headline is always there, so its address is taken. The note is already a pointer and
        // stays null on a card with one line.
        explicit Card(const game::ui::EndCard& built) : headline(&built.headline), note(built.note) {}
        engine::Text* headline = nullptr;
        engine::Text* note = nullptr;
    };
};

TEST_F(KitPanels, APausePanelIsBuiltHiddenAndEachButtonRunsItsOwnBinding) {
    Object* panel = nullptr;
    // The callback captures panel by reference and the test uses it straight afterwards, so the
    // build has to run the callback before it returns.
    e.build([&] {
        panel = &game::ui::pausePanel(
                "panelPause", nullptr, {0, 0.4f},
                {.resume = record("resume"),
                 .home = {"OpenHome", record("home")},
                 .replay = game::ui::PanelButton{"OpenGameWithMode", record("replay")}});
    });
    EXPECT_FALSE(panel->activeSelf());
    panel->setActive(true);
    for (const char* name : {"AudioButtonScript", "MusicButtonScript", "clickButtonContinue"})
        EXPECT_NE(engine::findByName(name), nullptr) << name;
    // Three different labels, one press each: two buttons with exchanged bindings would change the
    // order in taps.
    click("clickButtonContinue");
    click("OpenHome");
    click("OpenGameWithMode");
    EXPECT_EQ(taps, (std::vector<std::string>{"resume", "home", "replay"}));
}

TEST_F(KitPanels, APausePanelWithoutReplayCentresItsHomeButton) {
    e.build([&] {
        game::ui::pausePanel("panelPause", nullptr, {},
                             {.resume = record("resume"), .home = {"OpenHome", record("home")}})
                .setActive(true);
    });
    // With no second button to share the row, home has a local x of 0, the middle of its parent.
    EXPECT_FLOAT_EQ(named("OpenHome").local().position.x, 0);
    EXPECT_EQ(engine::findByName("OpenGameWithMode"), nullptr);
}

TEST_F(KitPanels, AnEndCardWithOneLineHasNoNoteAndItsLineStandsLower) {
    Card card;
    e.build([&] {
        card = Card(game::ui::endCard("panelWinMovement", nullptr, {},
                                      {.title = "Well done!",
                                       .headlineName = "textNextLevel",
                                       .playColour = "Green",
                                       .playIcon = "UI/iconNext",
                                       .playCaption = "Next"},
                                      {{"OpenHome", record("home")}, {"OpenGameWithMode", record("next")}}));
    });
    EXPECT_EQ(card.note, nullptr);
    EXPECT_EQ(card.headline->object().name(), "textNextLevel");
    // The bounds are strict: the single line is above the card's origin but below 1.
    EXPECT_GT(card.headline->object().local().position.y, 0);
    EXPECT_LT(card.headline->object().local().position.y, 1);
    // Pressed in the reverse of the order the bindings were passed in, so the result depends on
    // the button's name and not on its place in the list.
    click("OpenGameWithMode");
    click("OpenHome");
    EXPECT_EQ(taps, (std::vector<std::string>{"next", "home"}));
}

TEST_F(KitPanels, AnEndCardWithTwoLinesNamesBothAndPutsTheNoteUnderTheHeadline) {
    Card card;
    e.build([&] {
        card = Card(game::ui::endCard("panelGameOverMovement", nullptr, {},
                                      {.title = "Game over",
                                       .headlineName = "textScoreEnd",
                                       .headline = "12",
                                       .noteName = "textBestScore",
                                       .playColour = "Orange",
                                       .playIcon = "UI/iconRetry",
                                       .playCaption = "Retry"},
                                      {{"OpenHome", record("home")}, {"OpenEndless", record("again")}}));
    });
    // An assertion that stops the test, because the lines below read through the pointer.
    ASSERT_NE(card.note, nullptr);
    EXPECT_EQ(card.note->object().name(), "textBestScore");
    EXPECT_EQ(card.headline->text, "12");
    EXPECT_GT(card.headline->object().local().position.y, card.note->object().local().position.y);
}

// Editors and panels have buttons that are only words.
TEST_F(KitPanels, APillWithoutAnIconCentresItsCaption) {
    Object* pill = nullptr;
    e.build([&] { pill = &game::ui::pillButton("Save", nullptr, {}, "Green", {}, "Save").object(); });
    // Exactly one child means that no icon object was made for the empty icon argument. It also
    // guards the front() call below.
    ASSERT_EQ(pill->children().size(), 1u);
    const Object& caption = *pill->children().front();
    ASSERT_NE(caption.get<engine::Text>(), nullptr);
    EXPECT_EQ(caption.get<engine::Text>()->text, "Save");
    EXPECT_FLOAT_EQ(caption.local().position.x, 0);
}

}  // namespace
