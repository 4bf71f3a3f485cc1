// The two fonts the resource pipeline subsets cover every character of the game's texts: those written
// here, and every translation of every catalog (the Japanese font all of them, since a Japanese screen
// names the other languages and a language's name stands in its own letters on every screen), but
// those only said to a screen reader (context "spoken"), which no font draws.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/PoCatalog.h"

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

// The code points of UTF-8 text (the catalogs are checked to be UTF-8 by reading as the game does).
std::set<char32_t> codePoints(const std::string& text) {
    std::set<char32_t> found;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        if (point != '\n')
            found.insert(point);
        i += static_cast<std::size_t>(length);
    }
    return found;
}

// A message's translations the screen may show: none for one only said to a screen reader.
const std::vector<std::string>& drawn(const engine::PoMessage& message) {
    static const std::vector<std::string> none;
    return message.context == "spoken" ? none : message.translations;
}

TEST(Fonts, CoverEveryTranslationOfEveryCatalog) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* latin = TTF_OpenFont((kResourceRoot / "Fonts" / "NotoSans.ttf").c_str(), 32);
    TTF_Font* japanese = TTF_OpenFont((kResourceRoot / "Fonts" / "NotoSansJP.ttf").c_str(), 32);
    ASSERT_TRUE(latin && japanese) << TTF_GetError();
    int catalogs = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TS_CHECKOUT_DIR) / "resources" / "Locale")) {
        ++catalogs;
        std::ifstream stream(entry.path(), std::ios::binary);
        const engine::PoCatalog catalog = engine::PoCatalog::read(
                std::string{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()});
        const bool inJapanese = entry.path().stem() == "ja";
        for (const engine::PoMessage& message : catalog.messages())
            for (const std::string& translation : drawn(message))
                for (const char32_t point : codePoints(translation)) {
                    EXPECT_TRUE(TTF_GlyphIsProvided32(japanese, static_cast<Uint32>(point)))
                            << "NotoSansJP lacks U+" << std::hex << static_cast<unsigned>(point) << " of "
                            << entry.path().filename() << ": " << translation;
                    if (!inJapanese) {
                        EXPECT_TRUE(TTF_GlyphIsProvided32(latin, static_cast<Uint32>(point)))
                                << "NotoSans lacks U+" << std::hex << static_cast<unsigned>(point) << " of "
                                << entry.path().filename() << ": " << translation;
                    }
                }
    }
    EXPECT_EQ(catalogs, 7);
    TTF_CloseFont(latin);
    TTF_CloseFont(japanese);
    TTF_Quit();
}

}  // namespace
}  // namespace assets
