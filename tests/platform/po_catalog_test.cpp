// The PO reader: messages, contexts, plurals, continued strings, escapes, fuzzy and obsolete entries,
// what it reports as wrong; and the plural rules of the header, evaluated count by count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PluralRule.h"
#include "platform/PoCatalog.h"
#include "tests/TableNames.h"

namespace engine {
namespace {

// In a raw string the \n stays a backslash and a letter, as in a PO file, and the reader has to
// unescape it. The entry with the empty msgid carries the header fields, and the blank line sets
// it apart from the text each test appends.
constexpr const char* header = R"(msgid ""
msgstr ""
"Language: fr\n"
"Plural-Forms: nplurals=2; plural=(n > 1);\n"

)";

TEST(PoCatalog, ReadsMessagesContextsPluralsAndContinuedStrings) {
    const PoCatalog catalog = PoCatalog::read(std::string(header) + R"(# a translator's note
#: game/ui/Panels.cpp
msgid "Paused"
msgstr "Pause"

msgctxt "music"
msgid "on"
msgstr "activée"

msgid "Undo {0} move"
msgid_plural "Undo {0} moves"
msgstr[0] "Annulez {0} coup"
msgstr[1] "Annulez {0} coups"

msgid ""
"Two\n"
"lines"
msgstr "Deux\n"
"lignes \"ici\""

#, fuzzy
msgid "Retry"
msgstr "Réessayer"

#~ msgid "Gone"
#~ msgstr "Parti"
)");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(catalog.problems().empty()) << catalog.problems().front();
    EXPECT_EQ(catalog.headerField("Language"), "fr");
    ASSERT_EQ(catalog.messages().size(), 5u);
    // ASSERT rather than EXPECT, because the next line follows the pointer.
    ASSERT_NE(catalog.find("", "Paused"), nullptr);
    EXPECT_EQ(catalog.find("", "Paused")->translations, std::vector<std::string>{"Pause"});
    EXPECT_EQ(catalog.find("", "on"), nullptr) << "only in its context";
    ASSERT_NE(catalog.find("music", "on"), nullptr);
    EXPECT_EQ(catalog.find("music", "on")->translations.front(), "activée");
    const PoMessage* plural = catalog.find("", "Undo {0} move");
    ASSERT_NE(plural, nullptr);
    EXPECT_EQ(plural->englishPlural, "Undo {0} moves");
    EXPECT_EQ(plural->translations, (std::vector<std::string>{"Annulez {0} coup", "Annulez {0} coups"}));
    // An empty msgid followed by more quoted lines is an ordinary message whose pieces are joined,
    // not a second header.
    ASSERT_NE(catalog.find("", "Two\nlines"), nullptr);
    EXPECT_EQ(catalog.find("", "Two\nlines")->translations.front(), "Deux\nlignes \"ici\"");
    EXPECT_EQ(catalog.find("", "Retry"), nullptr) << "a fuzzy message is not used";
    EXPECT_EQ(catalog.find("", "Gone"), nullptr) << "an obsolete message is not read";
    // The header's rule is n > 1, so a count of 1 gives form 0 and a count of 2 gives form 1.
    EXPECT_EQ(catalog.plural().forms(), 2);
    EXPECT_EQ(catalog.plural().formFor(1), 0);
    EXPECT_EQ(catalog.plural().formFor(2), 1);
}

// One faulty catalog. The name also serves as the test's name, so it has to be made of letters,
// digits or underscores.
struct Broken {
    const char* name;
    std::string text;
    const char* problem;  // a part of the first problem reported
};
std::ostream& operator<<(std::ostream& out, const Broken& row) {
    return out << row.name;
}

class BrokenCatalog : public testing::TestWithParam<Broken> {};

TEST_P(BrokenCatalog, SaysWhatIsWrongAndWhere) {
    const PoCatalog catalog = PoCatalog::read(GetParam().text);
    // The next line calls front(), which needs at least one problem.
    ASSERT_FALSE(catalog.problems().empty());
    // Only the first problem is searched, so a row's fault must be reported ahead of anything that
    // follows from it.
    EXPECT_NE(catalog.problems().front().find(GetParam().problem), std::string::npos) << catalog.problems().front();
}

// The rows start from the good header so that their single flaw is what gets reported; the last
// leaves the header out because the missing rule is its fault. TooFewForms gives msgstr[0] alone
// where the rule asks for two, and FormsOutOfOrder begins at msgstr[1].
INSTANTIATE_TEST_SUITE_P(
        Faults, BrokenCatalog,
        testing::Values(Broken{"NoTranslation", std::string(header) + "msgid \"A\"\n", "has no msgstr"},
                        Broken{"Twice", std::string(header) + "msgid \"A\"\nmsgstr \"a\"\nmsgid \"A\"\nmsgstr \"b\"\n",
                               "stands twice"},
                        Broken{"UnclosedString", std::string(header) + "msgid \"A\nmsgstr \"a\"\n",
                               "not a keyword and a quoted string"},
                        Broken{"TooFewForms",
                               std::string(header) + "msgid \"A\"\nmsgid_plural \"As\"\nmsgstr[0] \"a\"\n",
                               "has 1 plural forms, the rule 2"},
                        Broken{"FormsOutOfOrder",
                               std::string(header) + "msgid \"A\"\nmsgid_plural \"As\"\nmsgstr[1] \"a\"\n",
                               "where \"msgstr[0]\" belongs"},
                        Broken{"NoPluralRule", "msgid \"A\"\nmsgstr \"a\"\n", "Plural-Forms"}),
        test::rowName);

// The position in formsOf0To5 is the count and the value is the form expected for it: English {1,
// 0, 1, ...} means form 1 for zero and form 0 for one.
struct PluralCase {
    const char* language;
    const char* pluralForms;
    std::vector<int> formsOf0To5;
};
std::ostream& operator<<(std::ostream& out, const PluralCase& row) {
    return out << row.language;
}

class PluralRules : public testing::TestWithParam<PluralCase> {};

TEST_P(PluralRules, PickTheFormOfEachCount) {
    std::string problem;
    const auto rule = PluralRule::read(GetParam().pluralForms, &problem);
    // The rule is empty when the text cannot be read. Stopping here keeps the loop from using an
    // empty one and shows the reason.
    ASSERT_TRUE(rule) << problem;
    for (std::uint64_t n = 0; n < GetParam().formsOf0To5.size(); ++n)
        EXPECT_EQ(rule->formFor(n), GetParam().formsOf0To5[n]) << "n = " << n;
}

// Czech and Polish stand for the rules with three forms, nested choices and a modulo.
INSTANTIATE_TEST_SUITE_P(
        Languages, PluralRules,
        testing::Values(PluralCase{"English", "nplurals=2; plural=(n != 1);", {1, 0, 1, 1, 1, 1}},
                        PluralCase{"French", "nplurals=2; plural=(n > 1);", {0, 0, 1, 1, 1, 1}},
                        PluralCase{"Japanese", "nplurals=1; plural=0;", {0, 0, 0, 0, 0, 0}},
                        PluralCase{"Czech", "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;",
                                   {2, 0, 1, 1, 1, 2}},
                        PluralCase{"Polish",
                                   "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
                                   "n%100>=20) ? 1 : 2);",
                                   {2, 0, 1, 1, 1, 2}}),
        test::rowName);

TEST(PluralRule, ARuleThatAnswersTooMuchGivesTheLastFormAndABrokenOneIsRefused) {
    // The expression answers 7 but there are only two forms, so the answer is held to the last
    // index, 1. Without that limit a caller could index past its translations.
    EXPECT_EQ(PluralRule::read("nplurals=2; plural=n;")->formFor(7), 1);
    // A division by zero must not stop the program; it ends in the last form as well.
    EXPECT_EQ(PluralRule::read("nplurals=2; plural=n / 0;")->formFor(3), 1);
    // In turn: no plural expression, no nplurals, a form count that is not a number, an unclosed
    // parenthesis, and a "!" standing where an operator between two operands is needed.
    for (const char* broken : {"nplurals=2;", "plural=(n != 1);", "nplurals=x; plural=0;",
                               "nplurals=2; plural=(n != 1;", "nplurals=2; plural=n ! 1;"}) {
        // Declared inside the loop so that a message from the rule before cannot satisfy the check
        // for this one.
        std::string problem;
        EXPECT_FALSE(PluralRule::read(broken, &problem)) << broken;
        EXPECT_FALSE(problem.empty()) << broken;
    }
}

}  // namespace
}  // namespace engine
