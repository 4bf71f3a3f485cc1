// The two fonts the resource pipeline subsets cover every character of the game's texts.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/assets/ResourceRoot.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Each font is opened through SDL_ttf and asked for a glyph for each code point of its sample
// text. The text is UTF-32, so one element is one code point, where UTF-8 would split the accented
// and Japanese letters into bytes.
struct Coverage {
    std::string font;
    std::u32string text;
};

TEST(Fonts, EachFontProvidesEveryCharacterOfItsTexts) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const Coverage& c :
         {Coverage{"NotoSans.ttf", U"Bấm lần nữa để thoát Easy - Level 0123456789"},
          Coverage{"NotoSans.ttf", U"Press again to exit ĂÂĐÊÔƠƯăâđêôơư"},
          Coverage{"NotoSansJP.ttf", U"もう一回戻るボタンを押してください。0123456789 Level"}}) {
        SCOPED_TRACE(c.font);
        const fs::path file = kResourceRoot / "Fonts" / c.font;
        TTF_Font* font = TTF_OpenFont(file.c_str(), 32);
        ASSERT_NE(font, nullptr) << file << ": " << TTF_GetError();
        for (char32_t ch : c.text) {
            // An expectation, not an assertion, so that one run lists all the missing characters.
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(ch)))
                    << c.font << " lacks U+" << std::hex << static_cast<unsigned>(ch);
        }
        // Fonts have to be closed before TTF_Quit.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
}  // namespace assets
