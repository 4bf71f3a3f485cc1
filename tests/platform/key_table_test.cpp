// The keys and gamepad buttons by SDL's names, as a scenario presses them and a window's events
// arrive: what each one does to the game, and the left stick's tilts as single moves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/focus.h"
#include "platform/headless/ScriptedKeys.h"
#include "platform/input.h"
#include "platform/sdl/LeftStick.h"
#include "tests/FrameTime.h"
#include "tests/TableNames.h"

namespace {

using engine::input::Key;

// Presses keys and gamepad buttons by name in a headless engine and checks what each one does,
// then feeds raw axis values to LeftStick. KeyScene comes first: it binds four shortcuts to four
// buttons and runs a frame. The test then presses, runs a second frame, and reads the back key,
// the focus ring and the list of clicked buttons. A row names a single Effect, and the checks also
// require the other effects to be absent.
enum class Effect { Back, ShowsTheRing, Presses, Nothing };

struct KeyCase {
    const char* name;
    bool gamepad;
    Effect effect;
    const char* pressed = "";  // the shortcut's button
};

// The prefix tells apart names that exist on both devices, such as "a" and "back".
std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << (c.gamepad ? "pad " : "key ") << c.name;
}

// One button for each shortcut and one for the focus to show on.
struct KeyScene {
    engine::Engine engine;
    std::vector<std::string> clicked;

    KeyScene() {
        engine::createObject("camera").add<engine::Camera>().orthographicSize = 16;
        const std::vector<std::pair<Key, std::string>> shortcuts{
                {Key::Pause, "pause"}, {Key::Hint, "hint"}, {Key::Undo, "undo"}, {Key::Redo, "redo"}};
        float x = -6;
        for (const auto& [key, name] : shortcuts) {
            engine::focus::bindShortcut(key, name);
            engine::Object& button = engine::createObject(name);
            // x is raised before it is used, so the buttons stand at -4, -2, 0 and 2.
            button.setLocalPosition({x += 2, 10, 0});
            button.add<engine::Image>();
            // The name is copied because the shortcut list ends with the constructor. The captured
            // this means the scene must stay where it was built for as long as its buttons can be
            // clicked.
            button.add<engine::Button>().addBinding([this, name = name] { clicked.push_back(name); });
        }
        engine.frame(test::frame);
    }
};

class ScriptedKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ScriptedKeys, EachNameDoesWhatThatKeyDoes) {
    KeyScene scene;
    const KeyCase& c = GetParam();
    ASSERT_TRUE(c.gamepad ? engine::headless::pressPadButton(c.name) : engine::headless::pressKey(c.name));
    scene.engine.frame(test::frame);
    EXPECT_EQ(engine::input::backKeyDown(), c.effect == Effect::Back);
    EXPECT_EQ(engine::focus::ring().has_value(), c.effect == Effect::ShowsTheRing);
    // For the other effects the list must be empty, so Return may bring up the ring but must not
    // click a button with the same press.
    const std::vector<std::string> pressed =
            c.effect == Effect::Presses ? std::vector<std::string>{c.pressed} : std::vector<std::string>{};
    EXPECT_EQ(scene.clicked, pressed);
}

// Names match in any letter case, as "UP" and "DPLEFT" show. The device matters: "back" goes back
// as a key and does nothing on the pad, while "a" does nothing as a key and shows the ring on the
// pad.
INSTANTIATE_TEST_SUITE_P(
        Names, ScriptedKeys,
        testing::Values(
                KeyCase{"back", false, Effect::Back}, KeyCase{"Escape", false, Effect::Back},
                KeyCase{"AC Back", false, Effect::Back}, KeyCase{"Right", false, Effect::ShowsTheRing},
                KeyCase{"left", false, Effect::ShowsTheRing}, KeyCase{"UP", false, Effect::ShowsTheRing},
                KeyCase{"Down", false, Effect::ShowsTheRing}, KeyCase{"Return", false, Effect::ShowsTheRing},
                KeyCase{"Keypad Enter", false, Effect::ShowsTheRing},
                KeyCase{"space", false, Effect::ShowsTheRing}, KeyCase{"p", false, Effect::Presses, "pause"},
                KeyCase{"P", false, Effect::Presses, "pause"}, KeyCase{"h", false, Effect::Presses, "hint"},
                KeyCase{"z", false, Effect::Presses, "undo"}, KeyCase{"Y", false, Effect::Presses, "redo"},
                KeyCase{"F5", false, Effect::Nothing}, KeyCase{"a", false, Effect::Nothing},
                KeyCase{"a", true, Effect::ShowsTheRing}, KeyCase{"b", true, Effect::Back},
                KeyCase{"start", true, Effect::Presses, "pause"},
                KeyCase{"dpright", true, Effect::ShowsTheRing}, KeyCase{"DPLEFT", true, Effect::ShowsTheRing},
                KeyCase{"dpup", true, Effect::ShowsTheRing}, KeyCase{"dpdown", true, Effect::ShowsTheRing},
                KeyCase{"x", true, Effect::Nothing}, KeyCase{"back", true, Effect::Nothing}),
        test::rowName);

TEST(ScriptedKeyNames, ANameSdlDoesNotKnowIsRefused) {
    engine::Engine engine;
    EXPECT_FALSE(engine::headless::pressKey("Nowhere"));
    EXPECT_FALSE(engine::headless::pressKey(""));
    EXPECT_FALSE(engine::headless::pressPadButton("dpdiagonal"));
}

TEST(LeftStick, ATiltIsOneMoveAndTheNextWaitsUntilTheStickCameBack) {
    engine::sdl::LeftStick stick;
    std::vector<std::optional<Key>> moves;
    // From rest 15000 is too little and 25000 moves right. 32767 and 20000 belong to that same
    // tilt, and the fall to 9000 ends it, so 30000 moves right again. The jump to -30000 is a new
    // move although no reading in the middle came between.
    for (int value : {5000, 15000, 25000, 32767, 20000, 12000, 9000, 30000, -30000, 0})
        moves.push_back(stick.moved(true, value));
    EXPECT_EQ(moves, (std::vector<std::optional<Key>>{std::nullopt, std::nullopt, Key::Right, std::nullopt,
                                                      std::nullopt, std::nullopt, std::nullopt, Key::Right,
                                                      Key::Left, std::nullopt}));
    // The first argument picks the axis, true for horizontal and false for vertical, where
    // negative values point up as in SDL. The next call swings straight to the other side and
    // counts as a move of its own.
    EXPECT_EQ(stick.moved(false, -25000), Key::Up) << "each axis leans on its own";
    EXPECT_EQ(stick.moved(false, 25000), Key::Down);
}

}  // namespace
