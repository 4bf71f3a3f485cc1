// The back key manager on a bare engine: the toast on every press, the half-second window in game
// time, the quit on a second press inside it, and the toast's text by the system language.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "game/shell/ButtonBackManager.h"
#include "game/shell/ShellPieces.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/toast.h"
#include "tests/FrameTime.h"
#include "tests/TableNames.h"

namespace {

using test::frame;
// Also the expected text for languages without one of their own, as the ko and ru rows show.
constexpr const char* english = "Please click BACK again to exit";

class BackKey : public testing::Test {
protected:
    void SetUp() override {
        e.registerScene("Any", [] { game::addBackKey(); });
        ASSERT_TRUE(e.startWith("Any"));
        e.frame(frame);
    }
    void TearDown() override { engine::device::setLanguageOverride(std::nullopt); }

    // Looked up at each call, because loading the scene again builds a new manager and a kept
    // reference would point to the old one.
    static game::ButtonBackManager& manager() {
        return *engine::findByName("ButtonBackManager")->get<game::ButtonBackManager>();
    }
    // Takes one frame itself, which counts towards the time between two presses.
    void press() {
        engine::toast::show({}, 0);  // so each press's own toast can be seen
        engine::input::backKey();
        e.frame(frame);
    }
    void runFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i)
            e.frame(frame);
    }
    static std::string toast() {
        auto shown = engine::toast::current();
        // The marker tells no toast at all from a toast whose text is empty.
        return shown ? shown->text : "<none>";
    }

    engine::Engine e;
};

TEST_F(BackKey, OnePressShowsTheToastAndHalfASecondLaterTheCountIsBackToZero) {
    press();
    EXPECT_EQ(toast(), english);
    EXPECT_EQ(manager().clicks(), 1);
    // 0.45 seconds is still inside the half second; 0.1 more makes 0.55 and ends it. The next
    // press is then a first press again and does not quit.
    runFor(0.45f);
    EXPECT_EQ(manager().clicks(), 1);
    runFor(0.1f);
    EXPECT_EQ(manager().clicks(), 0);
    press();
    EXPECT_EQ(toast(), english) << "a later press shows the toast again";
    EXPECT_FALSE(engine::quitRequested());
    EXPECT_EQ(engine::activeScene(), "Any") << "the back key never changes the scene";
}

struct Presses {
    const char* name;
    float secondsApart;
    bool quits;
};

std::ostream& operator<<(std::ostream& out, const Presses& row) {
    return out << row.name;
}

class SecondPress : public BackKey, public testing::WithParamInterface<Presses> {};

TEST_P(SecondPress, QuitsOnlyWithinHalfASecondOfTheFirstAndShowsTheToastEitherWay) {
    press();
    // The second press runs a frame of its own, so one frame is taken off to put the presses
    // exactly secondsApart from each other. For NextFrame this leaves zero frames to run.
    runFor(GetParam().secondsApart - frame);
    press();
    EXPECT_EQ(toast(), english);
    EXPECT_EQ(engine::quitRequested(), GetParam().quits);
}

INSTANTIATE_TEST_SUITE_P(Gaps, SecondPress,
                         testing::Values(Presses{"NextFrame", frame, true}, Presses{"Apart03", 0.3f, true},
                                         Presses{"Apart07", 0.7f, false}),
                         test::rowName);

TEST_F(BackKey, WhileTheGameStandsStillTheWindowStaysOpenAndAnyLaterPressQuits) {
    press();
    // Stopped after the first press has opened the window. The thirty seconds of frames then add
    // no game time, so the count stays at 1 and the next press is the second.
    e.setTimeScale(0);
    runFor(30);
    EXPECT_EQ(manager().clicks(), 1);
    press();
    EXPECT_TRUE(engine::quitRequested());
}

struct Language {
    const char* code;
    const char* text;
    const char* font = "";  // the toast's font; empty for the default one
};
std::ostream& operator<<(std::ostream& out, const Language& row) {
    return out << row.code;
}

// Not built on BackKey, whose SetUp would start the scene before the row's language is chosen. The
// test makes its own engine after setting the resources folder and the language.
class ToastLanguage : public testing::TestWithParam<Language> {
protected:
    void TearDown() override { engine::device::setLanguageOverride(std::nullopt); }
};

TEST_P(ToastLanguage, TheToastSpeaksTheSystemLanguageOrEnglish) {
    engine::setResourcesFolder(TS_RESOURCES_DIR);
    engine::device::setLanguageOverride(GetParam().code);
    engine::Engine e;
    e.registerScene("Any", [] { game::addBackKey(); });
    ASSERT_TRUE(e.startWith("Any"));
    engine::input::backKey();
    e.frame(frame);
    ASSERT_TRUE(engine::toast::current());
    EXPECT_EQ(engine::toast::current()->text, GetParam().text);
    // A toast in the default font carries a null font, which is compared as an empty path.
    const engine::Font font = engine::toast::current()->font;
    EXPECT_EQ(font ? font->path : "", GetParam().font) << "a font that has the letters";
}

// The Vietnamese text spelled out by code point: precomposed letters only.
INSTANTIATE_TEST_SUITE_P(Languages, ToastLanguage,
                         testing::Values(Language{"en", english},
                                         Language{"vi", "B\u1EA5m l\u1EA7n n\u1EEFa \u0111\u1EC3 tho\u00E1t"},
                                         Language{"ja",
                                                  "\u3082\u3046\u4E00\u56DE\u623B\u308B\u30DC\u30BF\u30F3"
                                                  "\u3092\u62BC\u3057\u3066\u304F\u3060\u3055\u3044\u3002",
                                                  "Fonts/NotoSansJP"},
                                         Language{"fr", "Appuyez encore sur Retour pour quitter"},
                                         Language{"ko", english}, Language{"ru", english}),
                         test::rowName);

}  // namespace

namespace {

// The notice is up exactly while a second press would quit: from the press to the end of its half
// second of game time, however long time stands still in between.
TEST_F(BackKey, TheToastStaysExactlyWhileASecondPressWouldQuit) {
    press();
    runFor(0.45f);
    EXPECT_EQ(toast(), english) << "inside the window";
    runFor(0.1f);
    EXPECT_EQ(manager().clicks(), 0);
    EXPECT_EQ(toast(), "<none>") << "the window is over, so is the notice";

    press();
    // The press has already used one frame of its half second. The five stopped seconds use none,
    // so the 0.55 run after time resumes is enough to pass the end.
    engine::setTimeScale(0);
    runFor(5);
    EXPECT_EQ(toast(), english) << "a pause holds the window open, and the notice with it";
    EXPECT_EQ(manager().clicks(), 1);
    engine::setTimeScale(1);
    runFor(0.55f);
    EXPECT_EQ(toast(), "<none>") << "time runs again: the rest of the half second, then the notice goes";
}

TEST_F(BackKey, TheToastLeavesAnotherNoticeAloneAndGoesWithItsScene) {
    press();
    // This notice replaces the back key's while the window is open and lasts two seconds. When the
    // window ends at half a second, the manager may take down only a toast of its own.
    engine::toast::show("Link copied to clipboard", 2);
    runFor(0.55f);
    EXPECT_EQ(toast(), "Link copied to clipboard");

    press();
    // The scene is loaded again inside the half second, so the toast goes because its scene goes
    // and not because its time ran out.
    engine::loadScene("Any");
    e.frame(frame);
    EXPECT_EQ(toast(), "<none>") << "the new scene's back key starts at 0: no second press would quit";
}

}  // namespace
