// The catalogs under resources/Locale against the texts the code marks: every message the game's
// sources pass to tr, trIn, trCount or englishMessage stands in every language's catalog, with the
// plural forms its rule asks for, the same placeholders as the English, and (outside English) words
// of its own, names excepted; and no catalog holds a message the code no longer shows. The names of
// numbered pictures (each folder's names.txt of the resources) are said in the context "spoken", so
// they are marked messages too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PoCatalog.h"
#include "tests/TableNames.h"
#include "tests/game/LanguageRows.h"

namespace {

namespace fs = std::filesystem;

// Texts that are names, the same in every language.
const std::set<std::string> names{"Zumbla"};

// Words a language writes as English does ("lion" in French).
const std::set<std::pair<std::string, std::string>> sameWord{
        {"es", "armadillo"}, {"es", "dodo"},        {"es", "koala"},      {"es", "llama"},
        {"es", "mosquito"},  {"es", "okapi"},       {"es", "orca"},       {"es", "panda"},
        {"es", "tapir"},     {"es", "triceratops"}, {"fr", "axolotl"},    {"fr", "bison"},
        {"fr", "capybara"},  {"fr", "crocodile"},   {"fr", "dodo"},       {"fr", "dragon"},
        {"fr", "fennec"},    {"fr", "hamster"},     {"fr", "koala"},      {"fr", "lion"},
        {"fr", "okapi"},     {"fr", "panda"},       {"fr", "scorpion"},   {"fr", "tapir"},
        {"fr", "toucan"},    {"pt-BR", "flamingo"}, {"pt-BR", "hamster"}, {"pt-BR", "orca"},
        {"pt-BR", "panda"},  {"pt-BR", "poodle"},   {"pt-BR", "zebra"},
};

// "{0} - {1}": nothing to translate but the values.
bool placeholdersOnly(const std::string& english) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    const std::string rest = std::regex_replace(english, placeholder, "");
    return std::none_of(rest.begin(), rest.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

struct Marked {
    std::string context;
    std::string english;
    std::string plural;  // for trCount
    std::string where;   // file:line
    auto operator<=>(const Marked& other) const {
        return std::tie(context, english) <=> std::tie(other.context, other.english);
    }
};

std::string catalogFileText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The C string literal starting at `at` (its opening quote), escapes resolved; `at` moves past it.
std::string literalAt(const std::string& source, std::size_t& at) {
    std::string value;
    for (++at; at < source.size() && source[at] != '"'; ++at) {
        if (source[at] != '\\') {
            value += source[at];
            continue;
        }
        const char escaped = source[++at];
        value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    ++at;
    return value;
}

// The literals of each argument of the call whose "(" is at `open`: every literal of an argument
// (both sides of a choice, `tr(shown ? "Shown" : "Hidden")`), nested calls and brackets skipped over.
std::vector<std::vector<std::string>> literalsOfArguments(const std::string& source, std::size_t open) {
    std::vector<std::vector<std::string>> arguments(1);
    int depth = 0;
    for (std::size_t at = open + 1; at < source.size();) {
        const char c = source[at];
        if (c == '"') {
            std::string literal = literalAt(source, at);
            if (depth == 0)
                arguments.back().push_back(std::move(literal));
            continue;
        }
        if (c == '\'') {
            at += source[at + 1] == '\\' ? 4 : 3;
            continue;
        }
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        if ((c == ')' || c == ']' || c == '}') && depth-- == 0)
            break;
        if (c == ',' && depth == 0)
            arguments.emplace_back();
        ++at;
    }
    return arguments;
}

// Every line of each names.txt of the resources, said by game/ui/PictureNames.h.
void addPictureNames(std::set<Marked>& found) {
    for (const auto& folder : fs::directory_iterator(TS_RESOURCES_DIR)) {
        const fs::path file = folder.path() / "names.txt";
        if (!fs::exists(file))
            continue;
        std::istringstream lines(catalogFileText(file));
        int number = 0;
        for (std::string name; std::getline(lines, name); ++number)
            if (!name.empty())
                found.insert({"spoken", name, {},
                              folder.path().filename().string() + "/" + std::to_string(number)});
    }
}

std::vector<Marked> scanForMarkedMessages() {
    const std::regex call(R"(\b(tr|trIn|trCount|englishMessage|englishMessageIn)\()");
    std::set<Marked> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TS_CHECKOUT_DIR) / "game")) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h")
            continue;
        if (file.stem() == "Texts" && file.parent_path().filename() == "state")
            continue;  // the lookups themselves, and their examples
        const std::string source = catalogFileText(file);
        for (auto match = std::sregex_iterator(source.begin(), source.end(), call); match != std::sregex_iterator();
             ++match) {
            const std::string name = (*match)[1];
            const auto open = static_cast<std::size_t>(match->position() + match->length() - 1);
            const auto arguments = literalsOfArguments(source, open);
            const std::string where = fs::relative(file, TS_CHECKOUT_DIR).string() + ":" +
                                      std::to_string(std::count(source.begin(), source.begin() + match->position(), '\n') + 1);
            auto first = [&](std::size_t i) { return i < arguments.size() && !arguments[i].empty(); };
            if ((name == "trIn" || name == "englishMessageIn") && first(0) && first(1))
                found.insert({arguments[0][0], arguments[1][0], {}, where});
            else if (name == "trCount" && first(0) && first(1))
                found.insert({{}, arguments[0][0], arguments[1][0], where});
            else if (name == "tr" || name == "englishMessage")
                for (const std::string& english : arguments[0])
                    found.insert({{}, english, {}, where});
        }
    }
    addPictureNames(found);
    return {found.begin(), found.end()};
}

// The scan is slow under the sanitizers: once for every language.
const std::vector<Marked>& markedMessages() {
    static const std::vector<Marked> marked = scanForMarkedMessages();
    return marked;
}

std::multiset<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator(); ++match)
        found.insert(match->str());
    return found;
}

class Catalog : public testing::TestWithParam<test::LanguageRow> {
protected:
    void SetUp() override {
        const fs::path file = fs::path(TS_CHECKOUT_DIR) / "resources" / "Locale" / (GetParam().code + ".po");
        ASSERT_TRUE(fs::exists(file)) << file;
        catalog_ = engine::PoCatalog::read(catalogFileText(file));
    }
    bool english() const { return GetParam().code == "en"; }
    engine::PoCatalog catalog_;
};

TEST_P(Catalog, ReadsWithoutAProblemAndNamesItsLanguage) {
    for (const std::string& problem : catalog_.problems())
        ADD_FAILURE() << GetParam().code << ".po:" << problem;
    EXPECT_EQ(catalog_.headerField("Language"), GetParam().code);
    EXPECT_FALSE(catalog_.headerField("Plural-Forms").empty());
}

TEST_P(Catalog, HasEveryMarkedMessageWithItsPlaceholdersInWordsOfItsOwn) {
    const std::vector<Marked>& marked = markedMessages();
    ASSERT_GT(marked.size(), 50u) << "the scan of game/ found the marked texts";
    for (const Marked& message : marked) {
        SCOPED_TRACE(message.where + ": \"" + message.english + "\"");
        const engine::PoMessage* found = catalog_.find(message.context, message.english);
        if (!found) {
            ADD_FAILURE() << "missing from " << GetParam().code << ".po";
            continue;
        }
        EXPECT_EQ(found->englishPlural, message.plural) << "the English plural";
        const std::size_t forms = message.plural.empty() ? 1 : static_cast<std::size_t>(catalog_.plural().forms());
        EXPECT_EQ(found->translations.size(), forms);
        for (std::size_t form = 0; form < found->translations.size(); ++form) {
            const std::string& translation = found->translations[form];
            const std::string& englishForm = form == 0 || message.plural.empty() ? message.english : message.plural;
            EXPECT_FALSE(translation.empty()) << "form " << form;
            EXPECT_EQ(placeholders(translation), placeholders(message.english)) << "form " << form;
            if (english()) {
                EXPECT_EQ(translation, englishForm) << "English stays as the game writes it";
            } else if (!names.contains(message.english) && !placeholdersOnly(message.english) &&
                       !sameWord.contains({GetParam().code, message.english})) {
                EXPECT_NE(translation, englishForm) << "still the English, form " << form;
            }
        }
    }
}

TEST_P(Catalog, HoldsNoMessageTheGameNoLongerShows) {
    const std::vector<Marked>& marked = markedMessages();
    for (const engine::PoMessage& message : catalog_.messages()) {
        const bool shown = std::any_of(marked.begin(), marked.end(), [&](const Marked& m) {
            return m.context == message.context && m.english == message.english;
        });
        EXPECT_TRUE(shown) << GetParam().code << ".po:" << message.line << ": \"" << message.english << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalog, testing::ValuesIn(test::everyLanguage()), test::rowName);

}  // namespace
