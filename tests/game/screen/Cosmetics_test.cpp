// The cosmetic scripts: the Vietnamese label, the random background and the random sprite of a list.
#include <gtest/gtest.h>

#include <optional>

#include "game/screen/RandomBackground.h"
#include "game/screen/RandomSpriteInListScript.h"
#include "game/screen/TranslateScript.h"
#include "game/state/GameStatic.h"
#include "platform/device.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "tests/FreshProcess.h"
#include "tests/TableNames.h"
#include "tests/game/state/ScriptedRandom.h"

namespace {

engine::Sprite sprite(const std::string& path) {
    return std::make_shared<const engine::SpriteAsset>(engine::SpriteAsset{path, path + ".png"});
}

engine::Font font(const std::string& path) {
    return std::make_shared<const engine::FontAsset>(engine::FontAsset{path, path + ".ttf"});
}

struct TranslateCase {
    const char* what;
    const char* language;
    const char* text;
    bool withFont;
    const char* expectedText;
    const char* expectedFont;
};

std::ostream& operator<<(std::ostream& out, const TranslateCase& c) {
    return out << c.what;
}

class Translate : public testing::TestWithParam<TranslateCase> {
protected:
    // The language override is set outside the fixture, in the device layer, so it would outlive
    // the test. Clearing it keeps a "vi" or "ja" row from deciding the language of whatever runs
    // next in the same process.
    void TearDown() override { engine::device::setLanguageOverride(std::nullopt); }
};

TEST_P(Translate, AVietnameseDeviceGetsTheVietnameseTextAndFontWhenTheyAreSet) {
    const TranslateCase& c = GetParam();
    engine::device::setLanguageOverride(c.language);
    engine::Engine e;
    engine::Text* label = nullptr;
    e.build([&] {
        engine::Object& object = engine::createObject("textTitle");
        label = &object.add<engine::Text>();
        label->text = "Play";
        label->font = font("Fonts/NotoSans");
        auto& translate = object.add<game::TranslateScript>();
        translate.textCustonVietNam = c.text;
        // Rows with `withFont` false leave `fontVietNam` unset. The label must then keep the font
        // it had, which is how "VietnameseTextOnly" ends with the new text in "Fonts/NotoSans".
        if (c.withFont)
            translate.fontVietNam = font("Fonts/Vietnamese");
    });
    e.frame(1.f / 60);
    EXPECT_EQ(label->text, c.expectedText);
    EXPECT_EQ(label->font->path, c.expectedFont);
}

// The Vietnamese text decides for both fields: "VietnameseWithoutText" sets a Vietnamese font but
// leaves the text empty, and expects neither the text nor the font to change. The "ja" row sets
// both and expects both ignored.
INSTANTIATE_TEST_SUITE_P(
        Cases, Translate,
        testing::Values(TranslateCase{"VietnameseTextOnly", "vi", "Chơi", false, "Chơi", "Fonts/NotoSans"},
                        TranslateCase{"VietnameseTextAndFont", "vi", "Chơi", true, "Chơi",
                                      "Fonts/Vietnamese"},
                        TranslateCase{"VietnameseWithoutText", "vi", "", true, "Play", "Fonts/NotoSans"},
                        TranslateCase{"AnyOtherLanguage", "ja", "Chơi", true, "Play", "Fonts/NotoSans"}),
        test::rowName);

class RandomPictures : public testing::Test, protected test::FreshProcess {
protected:
    engine::Engine e;
};

TEST_F(RandomPictures, TheBackgroundImageTakesARandomSceneBackgroundBeforeItsFirstFrame) {
    game::GameStatic::spriteBackgrounds = {sprite("Background/0"), sprite("Background/1"),
                                           sprite("Background/2")};
    // The length is held apart from the list, so the test sets both. It is the upper end of the
    // draw checked below, {0, 3}, and the scripted draw 2 picks the last of the three sprites.
    game::GameStatic::lengthSpriteBackgounds = 3;
    auto draws = test::scriptDraws({2});
    engine::Image* image = nullptr;
    e.build([&] {
        engine::Object& object = engine::createObject("Background");
        image = &object.add<engine::Image>();
        object.add<game::RandomBackground>();
    });
    EXPECT_FALSE(image->sprite) << "not before the first frame";
    e.frame(1.f / 60);
    EXPECT_EQ(image->sprite->path, "Background/2");
    EXPECT_EQ(draws->asked, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST_F(RandomPictures, TheImageTakesOneSpriteOfItsOwnListWhenCreated) {
    auto draws = test::scriptDraws({1});
    engine::Image* image = nullptr;
    e.build([&] {
        engine::Object& object = engine::createObject("Badge");
        image = &object.add<engine::Image>();
        // The list is assigned after `add` has returned, and the sprite is expected once `build`
        // is over, with no frame run. The choice must therefore fall between the two: made while
        // the script was being added, it would find an empty list. The range asked is {0, 2} for
        // two sprites, and draw 1 gives "UI/b".
        object.add<game::RandomSpriteInListScript>().sprites = {sprite("UI/a"), sprite("UI/b")};
    });
    EXPECT_EQ(image->sprite->path, "UI/b");
    EXPECT_EQ(draws->asked, (std::vector<std::pair<int, int>>{{0, 2}}));
}

}  // namespace
