// Every label of every screen (the ends of a level and of the runs among them), in every language the
// game speaks: its text is a translation of that language's catalog (its placeholders filled in), a
// name or a number, so no English is left under another language and no literal escaped the
// catalogs; and it fits the place it stands on, measured with the font's own metrics: inside its
// box, or the picture under it, clear of the icons and the labels beside it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/endless/EndlessManager.h"
#include "game/state/CountryTable.h"
#include "game/state/GameStatic.h"
#include "game/zumbla/ZumblaManager.h"
#include "game/state/GameLanguages.h"
#include "platform/PoCatalog.h"
#include "platform/device.h"
#include "platform/drawing.h"
#include "platform/scenes.h"
#include "tests/TableNames.h"
#include "tests/game/LanguageRows.h"
#include "tests/game/GameSceneTest.h"

namespace {

using engine::Image;
using engine::Object;
using engine::Text;
using engine::Vec2;

// A label as it stands in its scene, hidden or shown.
struct PlacedLabel {
    std::string where;  // screen and object path
    const Text* text;
    const Object* object;
};

std::string objectPath(const Object& object) {
    std::string path = object.name().empty() ? "?" : object.name();
    for (const Object* up = object.parent(); up; up = up->parent())
        path = (up->name().empty() ? "?" : up->name()) + "/" + path;
    return path;
}

void collectLabels(const Object& object, const std::string& screen, std::vector<PlacedLabel>& labels) {
    if (object.isDestroying())
        return;
    if (const Text* text = object.get<Text>(); text && !text->text.empty())
        labels.push_back({screen + ": " + objectPath(object), text, &object});
    for (const Object* child : object.children())
        collectLabels(*child, screen, labels);
}

// The translations of a catalog as patterns: a placeholder stands for any text.
std::vector<std::regex> translationPatterns(const std::string& code) {
    std::ifstream stream(std::filesystem::path(TS_CHECKOUT_DIR) / "resources" / "Locale" / (code + ".po"),
                         std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex placeholder(R"(\\\{[0-9]+\\\})");
    const engine::PoCatalog catalog = engine::PoCatalog::read(file);
    std::vector<std::regex> patterns;
    for (const engine::PoMessage& message : catalog.messages())
        for (const std::string& translation : message.translations)
            patterns.emplace_back(std::regex_replace(std::regex_replace(translation, special, R"(\$&)"),
                                                     placeholder, "(.+)"));
    return patterns;
}

// Names and numbers need no translation: the game's name, the languages' own names, the countries'.
bool nameOrNumber(const std::string& text) {
    static const std::set<std::string> names = [] {
        std::set<std::string> all{"Tile Safari"};
        for (const game::GameLanguage& language : game::gameLanguages())
            all.insert(std::string(language.name));
        for (const game::Country& country : game::countryTable())
            all.insert(std::string(country.displayName));
        return all;
    }();
    static const std::string noValueYet = "—";
    const bool noLetters = std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && !std::isalpha(static_cast<unsigned char>(c));
    });
    return noLetters || text == noValueYet || names.contains(text);
}

// ---- measuring ----

constexpr int measuringPoints = 200;
constexpr float plateInset = 0.05f;  // of a picture's width at each end: its rounded or slanted edge

// A label laid out as the renderer does: its own lines, each wrapped at spaces to its box (when it has
// one); a word wider than the box cannot wrap and stands out of it.
struct Layout {
    float width = 0;  // of the widest line
    int lines = 0;
    float widestWord = 0;
};

class FontMetrics {
public:
    FontMetrics() { TTF_Init(); }
    ~FontMetrics() {
        for (auto& [file, font] : fonts_)
            TTF_CloseFont(font);
        TTF_Quit();
    }
    Layout layout(const Text& text) {
        Layout laid;
        std::size_t start = 0;
        while (start <= text.text.size()) {
            const std::size_t end = std::min(text.text.find('\n', start), text.text.size());
            std::string line;
            std::size_t word = start;
            while (word < end) {
                const std::size_t space = std::min(text.text.find(' ', word), end);
                const std::string next = text.text.substr(word, space - word);
                laid.widestWord = std::max(laid.widestWord, width(text, next));
                const std::string longer = line.empty() ? next : line + " " + next;
                if (!line.empty() && text.box.x > 0 && !text.shrinkToFit && width(text, longer) > text.box.x) {
                    laid.width = std::max(laid.width, width(text, line));
                    ++laid.lines;
                    line = next;
                } else {
                    line = longer;
                }
                word = space + 1;
            }
            laid.width = std::max(laid.width, width(text, line));
            ++laid.lines;
            start = end + 1;
        }
        if (text.shrinkToFit)
            laid.width = laid.widestWord = std::min(laid.width, text.box.x);
        return laid;
    }

private:
    // In world units, for letters `size` units high.
    float width(const Text& text, const std::string& line) {
        const std::string file = text.font ? text.font->file : std::string(TS_RESOURCES_DIR) + "/Fonts/NotoSans.ttf";
        TTF_Font*& font = fonts_[file];
        if (!font)
            font = TTF_OpenFont(file.c_str(), measuringPoints);
        EXPECT_NE(font, nullptr) << file << ": " << TTF_GetError();
        int pixels = 0;
        if (font)
            TTF_SizeUTF8(font, line.c_str(), &pixels, nullptr);
        return static_cast<float>(pixels) / measuringPoints * text.size;
    }

    std::map<std::string, TTF_Font*> fonts_;
};

struct LabelSpan {
    float left, right, bottom, top;
    bool overlaps(const LabelSpan& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// The ink of a line: about the height of the capitals; lines follow each other at 1.36 letter heights.
constexpr float inkHeight = 0.72f;
constexpr float lineHeight = 1.36f;

LabelSpan spanOfLabel(const PlacedLabel& label, const Layout& laid) {
    const Text& text = *label.text;
    const Vec2 at{label.object->local().position.x, label.object->local().position.y};
    float left = at.x - laid.width / 2;
    if (text.box.x > 0 && text.align == engine::TextAlign::Left)
        left = at.x - text.box.x / 2;
    if (text.box.x > 0 && text.align == engine::TextAlign::Right)
        left = at.x + text.box.x / 2 - laid.width;
    const float height = (inkHeight + lineHeight * static_cast<float>(laid.lines - 1)) * text.size;
    return {left, left + laid.width, at.y - height / 2, at.y + height / 2};
}

LabelSpan spanOfPicture(const Object& object, const Image& image, bool isParent) {
    const Vec2 at = isParent ? Vec2{0, 0} : Vec2{object.local().position.x, object.local().position.y};
    return {at.x - image.size.x / 2, at.x + image.size.x / 2, at.y - image.size.y / 2, at.y + image.size.y / 2};
}

// What is wrong with where the label stands, or nothing.
std::string labelMisfit(const PlacedLabel& label, FontMetrics& metrics) {
    const Text& text = *label.text;
    const Layout laid = metrics.layout(text);
    const std::string measured = " (\"" + text.text + "\", " + std::to_string(laid.width) + " units wide)";
    if (text.box.x > 0 && laid.widestWord > text.box.x)
        return "a word wider than its box of " + std::to_string(text.box.x) + measured;
    const LabelSpan span = spanOfLabel(label, laid);
    const float middleX = (span.left + span.right) / 2;
    const float middleY = (span.bottom + span.top) / 2;
    const Object* parent = label.object->parent();
    if (!parent)
        return {};
    // The plate: the smallest picture under the label's middle, the parent's own or a sibling's.
    std::vector<std::pair<LabelSpan, const Object*>> pictures;
    if (const Image* own = parent->get<Image>(); own && own->sprite)
        pictures.push_back({spanOfPicture(*parent, *own, true), parent});
    for (const Object* sibling : parent->children())
        if (const Image* image = sibling->get<Image>(); image && image->sprite && sibling != label.object)
            pictures.push_back({spanOfPicture(*sibling, *image, false), sibling});
    const std::pair<LabelSpan, const Object*>* plate = nullptr;
    for (const auto& picture : pictures) {
        const LabelSpan& s = picture.first;
        const bool under = s.left <= middleX && middleX <= s.right && s.bottom <= middleY && middleY <= s.top;
        if (under && (!plate || s.right - s.left < plate->first.right - plate->first.left))
            plate = &picture;
    }
    if (plate && text.box.x <= 0) {
        const LabelSpan& s = plate->first;
        const float inset = plateInset * (s.right - s.left);
        if (span.left < s.left + inset || span.right > s.right - inset)
            return "wider than the picture it stands on, " + std::to_string(s.right - s.left) + " units" + measured;
    }
    for (const auto& picture : pictures)
        if (&picture != plate && picture.second != parent && picture.first.overlaps(span) &&
            picture.first.right - picture.first.left < span.right - span.left + 2 && plate &&
            picture.first.right - picture.first.left < plate->first.right - plate->first.left)
            return "over the picture " + objectPath(*picture.second) + measured;
    return {};
}

// Two labels of one parent on screen together must not run into each other (a shadow under its label
// has the same text and is left out).
std::string labelCollision(const PlacedLabel& a, const PlacedLabel& b, FontMetrics& metrics) {
    if (a.object->parent() != b.object->parent() || a.text->text == b.text->text ||
        !a.object->activeInHierarchy() || !b.object->activeInHierarchy())
        return {};
    if (!spanOfLabel(a, metrics.layout(*a.text)).overlaps(spanOfLabel(b, metrics.layout(*b.text))))
        return {};
    return "\"" + a.text->text + "\" runs into \"" + b.text->text + "\" (" + objectPath(*b.object) + ")";
}

// ---- the routesFromHome ----

// The ends of a run or a level, reached at once: their cards with the lines the controllers fill.
void loseTheLevel() {
    game::GameStatic::isLose = true;  // as a full tray raises it
}
void endTheEndlessRun() {
    engine::findByName("EndlessManager")->get<game::EndlessManager>()->gameOver();
}
void endTheZumblaRunAtAFullTray() {
    game::ZumblaManager& zumbla = *engine::findByName("ZumblaManager")->get<game::ZumblaManager>();
    zumbla.trayFilled = true;
    zumbla.gameOver();
}

struct ScreenRoute {
    const char* name;
    const char* fromHome;  // the button that opens it; empty: the home screen itself
    float seconds;
    void (*end)() = nullptr;  // then, and as long again
};

constexpr std::array<ScreenRoute, 13> routesFromHome{{
        {"Home", "", 0.1f},
        {"Settings", "OpenSettings", 0.1f},
        {"Statistics", "OpenStatistics", 0.1f},
        {"Classic", "OpenGameClassic", 1},
        {"Travel", "OpenGameTravel", 1},
        {"Hard", "OpenGameUnlimited", 1},
        {"Endless", "OpenEndless", 1},
        {"Zumbla", "OpenZumbla", 1},
        {"Daily", "OpenDaily", 0.5f},
        {"LevelSelect", "OpenLevelsClassic", 0.5f},
        {"ClassicLost", "OpenGameClassic", 1, loseTheLevel},
        {"EndlessOver", "OpenEndless", 3, endTheEndlessRun},
        {"ZumblaOver", "OpenZumbla", 3, endTheZumblaRunAtAFullTray},
}};

class ScreenTexts : public test::GameSceneTest, public testing::WithParamInterface<test::LanguageRow> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        engine::device::setLanguageOverride(GetParam().code);
        startGame(TS_RESOURCES_DIR, 5);
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        engine::device::setLanguageOverride(std::nullopt);
    }

    // Each screen opened from home, and its labels while it stands, hidden ones (panels, cards, the
    // tutorial) included.
    void onEveryScreen(const std::function<void(const std::vector<PlacedLabel>&)>& check) {
        for (const ScreenRoute& screen : routesFromHome) {
            engine::loadScene("Home");
            runFrames(2);
            if (*screen.fromHome)
                tap(screen.fromHome);
            runFor(screen.seconds);
            if (screen.end) {
                screen.end();
                runFor(screen.seconds);
            }
            std::vector<PlacedLabel> labels;
            for (const Object* root : engine().roots())
                collectLabels(*root, screen.name, labels);
            check(labels);
        }
    }
};

TEST_P(ScreenTexts, EveryLabelIsATranslationANameOrANumber) {
    const std::vector<std::regex> patterns = translationPatterns(GetParam().code);
    onEveryScreen([&](const std::vector<PlacedLabel>& labels) {
        for (const PlacedLabel& label : labels) {
            const std::string& text = label.text->text;
            const bool translated = std::any_of(patterns.begin(), patterns.end(), [&](const std::regex& pattern) {
                return std::regex_match(text, pattern);
            });
            EXPECT_TRUE(translated || nameOrNumber(text)) << label.where << ": \"" << text << "\"";
        }
    });
}

TEST_P(ScreenTexts, EveryLabelFitsWhereItStands) {
    FontMetrics metrics;
    onEveryScreen([&](const std::vector<PlacedLabel>& labels) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (const std::string wrong = labelMisfit(labels[i], metrics); !wrong.empty())
                ADD_FAILURE() << labels[i].where << ": " << wrong;
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                if (const std::string wrong = labelCollision(labels[i], labels[j], metrics); !wrong.empty())
                    ADD_FAILURE() << labels[i].where << ": " << wrong;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, testing::ValuesIn(test::everyLanguage()), test::rowName);

}  // namespace
