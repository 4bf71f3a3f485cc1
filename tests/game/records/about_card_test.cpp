// The About card through the real Settings screen: the game's version, and the licence texts of all
// it ships in a list scrolled by drag and wheel, which holds every letter of them in order, down to
// the last, each line inside its row when drawn with the game's font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "game/records/ScrollView.h"
#include "generated/version.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/sdl/SdlCompanions.h"
#include "tests/game/records/RecordsScreens.h"

namespace {

class AboutCard : public test::RecordsScreens {
protected:
    void SetUp() override {
        RecordsScreens::SetUp();
        startWith({});
        openFromHome("OpenSettings", "Settings");
        tap("OpenAbout");
        runFrames(1);
    }
    game::ScrollView& list() const { return *named("aboutText")->get<game::ScrollView>(); }

    // The rows shown, top to bottom.
    std::vector<const game::ScrollView::Row*> rowsShown() const {
        std::vector<const game::ScrollView::Row*> shown;
        for (const game::ScrollView::Row& row : list().rows)
            if (row.object->activeSelf())
                shown.push_back(&row);
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->index < b->index; });
        return shown;
    }
};

std::string withoutSpaces(const std::string& text) {
    std::string kept;
    for (const char letter : text)
        if (!std::isspace(static_cast<unsigned char>(letter)))
            kept += letter;
    return kept;
}

TEST_F(AboutCard, ShowsTheGamesVersion) {
    EXPECT_EQ(label("textAboutTitle"), "Tile Safari");
    EXPECT_EQ(label("textAboutVersion"), std::string("Version ") + game::version);
}

// Row by row from the top, every letter of the licence texts but Debian's paragraph marks (" .")
// comes in order, and every line fits the width of its row in the game's font at its letter height.
TEST_F(AboutCard, HoldsEveryLetterOfTheLicenceTextsInOrderEachLineInsideItsRow) {
    std::string text = engine::loadText(game::licencesResource).value();
    for (std::size_t mark; (mark = text.find("\n .\n")) != std::string::npos;)
        text.replace(mark, 4, "\n\n");
    const engine::sdl::SdlTtf* ttf = engine::sdl::sdlTtf();
    ASSERT_NE(ttf, nullptr);
    ASSERT_EQ(ttf->TTF_Init(), 0);
    constexpr int pixels = 200;
    TTF_Font* font = ttf->TTF_OpenFont(TS_RESOURCES_DIR "/Fonts/NotoSans.ttf", pixels);
    ASSERT_NE(font, nullptr);

    std::string seen;
    std::int32_t next = 0;  // the first row not yet read
    for (std::int32_t index = 0; next < list().rowCount; index += 10) {
        list().centreOn(index);
        for (const game::ScrollView::Row* row : rowsShown()) {
            if (row->index != next)
                continue;
            const engine::Text& line = *row->object->get<engine::Text>();
            int width = 0;
            ASSERT_EQ(ttf->TTF_SizeUTF8(font, line.text.c_str(), &width, nullptr), 0);
            EXPECT_LE(static_cast<float>(width) / pixels * line.size, line.box.x) << line.text;
            seen += line.text;
            ++next;
        }
    }
    ttf->TTF_CloseFont(font);
    ttf->TTF_Quit();
    EXPECT_EQ(withoutSpaces(seen), withoutSpaces(text));
}

TEST_F(AboutCard, TheListScrollsByDragAndWheelDownToItsLastLineAndCloses) {
    const engine::Vec2 middle = engine::worldToScreen(named("aboutText")->position());
    const float pixelsPerUnit = engine::screenSize().y / (2 * engine::Camera::main()->orthographicSize);
    engine::input::pointerDown(middle);
    runFrames(1);
    engine::input::pointerMove({middle.x, middle.y - 2 * pixelsPerUnit});
    runFrames(1);
    engine::input::pointerUp({middle.x, middle.y - 2 * pixelsPerUnit});
    runFrames(1);
    EXPECT_GE(list().offset(), 2.0f) << "a drag up shows the lines below";
    EXPECT_TRUE(shown("panelAbout")) << "a drag is no tap";
    engine::input::wheel(-10000);
    runFrames(120);
    EXPECT_EQ(list().offset(), list().farthest());
    EXPECT_EQ(list().lastShown(), list().rowCount - 1);
    tap("CloseAbout");
    EXPECT_FALSE(shown("panelAbout"));
}

}  // namespace
