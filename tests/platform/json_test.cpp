// JSON for plain records: exact compact text, round trips, and damaged input that keeps defaults.
#include "platform/json.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/TableNames.h"

namespace engine::json {
namespace {

// Puts the JSON reader and writer through one record whose five fields cover an integer, a bool, a
// float, a string and an array. Tests start from a fresh Sample, so a field whose input is absent
// or unusable must still hold the default given here, and comparing whole records shows both what
// was read and what was left alone. read expects the text to parse as one object and otherwise
// leaves the record untouched, while readMembers goes member by member so that damage costs only
// what it touches. Both return a ReadReport that tells missing fields from mistyped ones.
struct Sample {
    std::int32_t level = 1;
    bool isSoundOn = true;
    float volume = 0.5f;
    std::string name = "safari";
    // Not empty, so a refused array that had cleared or half filled the vector would show up as a
    // difference.
    std::vector<std::int32_t> stars = {3};

    // The order here is the order of the keys in written text and of the names in
    // ReadReport::missing, whatever order the input has, so the expected lists in the tests depend
    // on it.
    static constexpr auto jsonFields = std::tuple{
            field("level", &Sample::level), field("isSoundOn", &Sample::isSoundOn),
            field("volume", &Sample::volume), field("name", &Sample::name), field("stars", &Sample::stars)};

    bool operator==(const Sample&) const = default;
};

TEST(JsonTest, WritingGivesCompactTextWithKeysInDeclarationOrder) {
    Sample sample;
    // The nearest float to 0.1 widens to 0.10000000149011612 as a double; the expected text asks
    // for the short form instead.
    sample.volume = 0.1f;
    EXPECT_EQ(write(sample), R"({"level":1,"isSoundOn":true,"volume":0.1,"name":"safari","stars":[3]})");
}

TEST(JsonTest, WhatIsWrittenReadsBackAsTheSameRecord) {
    // Each value differs from its default, so a skipped field would show. The lowest int32 is a
    // subtraction because 2147483648 alone does not fit an int, 1/3 comes back equal only if
    // enough digits are written, and the name needs escaped quotes and multi-byte characters kept
    // whole.
    const Sample written{
            -2147483647 - 1, false, 1.0f / 3.0f, "Bấm lần nữa \"để\" thoát", {0, -5, 2147483647}};
    Sample readBack;

    const ReadReport report = read(write(written), readBack);

    EXPECT_TRUE(report.ok());
    EXPECT_EQ(readBack, written);
}

TEST(JsonTest, DamagedInputKeepsTheDefaultsOfWhatItCannotRead) {
    struct Case {
        const char* text;
        bool isObject;
        std::vector<std::string> missing;
        std::vector<std::string> mistyped;
        Sample after = {};
    };
    const std::vector<std::string> all = {"level", "isSoundOn", "volume", "name", "stars"};
    // When the text is no object, both lists stay empty although no field was read. In the other
    // rows a field is taken whole or not at all: 4.5 is no integer, 1e300 is too large for a
    // float, and [1,"2"] loses its good element too. 2147483648 is one past the int32 maximum, so
    // level stays 1 and stars stays {3}, while the integer 1 is accepted for volume.
    const Case cases[] = {
            {"", false, {}, {}},
            {"[]", false, {}, {}},
            {"nul", false, {}, {}},
            {"null", false, {}, {}},
            {"7", false, {}, {}},
            {R"({"level":4,"isSoundOn":)", false, {}, {}},
            {"{}", true, all, {}},
            {R"({"level":"4","isSoundOn":1,"volume":"0.5","name":4,"stars":{}})", true, {}, all},
            {R"({"level":4.5,"isSoundOn":null,"volume":1e300,"name":null,"stars":[1,"2"]})", true, {}, all},
            {R"({"level":2147483648,"isSoundOn":false,"volume":1,"name":"","stars":[2147483648]})",
             true,
             {},
             {"level", "stars"},
             {1, false, 1.0f, "", {3}}},
            {R"({"level":-2147483649,"stars":[1.5]})",
             true,
             {"isSoundOn", "volume", "name"},
             {"level", "stars"}},
    };
    for (const Case& c : cases) {
        Sample sample;
        const ReadReport report = read(c.text, sample);
        EXPECT_EQ(report.isObject, c.isObject) << c.text;
        EXPECT_EQ(report.missing, c.missing) << c.text;
        EXPECT_EQ(report.mistyped, c.mistyped) << c.text;
        // One kind of trouble is enough: "{}" has only missing fields, and the row after it only
        // mistyped ones.
        EXPECT_FALSE(report.ok()) << c.text;
        EXPECT_EQ(sample, c.after) << c.text;
    }
}

// nested(2, "1") gives [[1]]; the depth must not be negative, as the cast would turn it into a
// huge count.
std::string nested(int depth, const std::string& inside) {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Nesting deep enough to overflow a recursive reader's stack is refused as unreadable; the limit
// stands far above the two levels the game writes.
TEST(JsonTest, NestingDeeperThanTheLimitIsUnreadableAndNeverCrashes) {
    struct Case {
        std::string text;
        bool isObject;
    };
    // The surrounding object counts as a level, so 99 arrays inside it make 100 and are accepted,
    // while 100 arrays make 101 and are refused. Depth counts even under "x", which matches no
    // field, but brackets inside a string do not.
    const Case cases[] = {
            {R"({"x":)" + nested(100'000, "") + R"(,"level":9})", false},
            {R"({"x":)" + nested(5'000, "1") + R"(,"level":9})", false},
            {nested(100'000, ""), false},
            {std::string(100'000, '{'), false},
            {R"({"x":)" + nested(100, "") + R"(,"level":9})", false},
            {R"({"x":)" + nested(99, "") + R"(,"level":9})", true},
            {R"({"x":")" + std::string(1000, '[') + R"(","level":9})", true},
    };
    for (const Case& c : cases) {
        Sample sample;
        const ReadReport report = read(c.text, sample);
        EXPECT_EQ(report.isObject, c.isObject) << c.text.substr(0, 40);
        // level comes after the deep value, so 9 shows that the reader got past it, and 1 is the
        // untouched default.
        EXPECT_EQ(sample.level, c.isObject ? 9 : 1) << c.text.substr(0, 40);
    }
}

// A number beyond what a double holds spoils only its own field, as any number out of its field's
// range does; the other fields keep what the file says.
TEST(JsonTest, ANumberOutOfRangeTakesItsFieldsDefaultAndKeepsTheOthers) {
    struct Case {
        std::string text;
        std::vector<std::string> mistyped;
        Sample after;
    };
    const std::string huge = "1" + std::string(400, '0');
    // Only overflow is an error: 1e-400 underflows to a volume of 0 and is not reported. One
    // overflowing element costs the whole array, so stars stays {3}, and "1e400" in quotes is
    // ordinary text. Missing fields are not compared, so rows name just the members they need.
    const Case cases[] = {
            {R"({"level":1e400,"isSoundOn":false})", {"level"}, {.isSoundOn = false}},
            {R"({"level":-1E+400,"volume":2})", {"level"}, {.volume = 2}},
            {R"({"level":4,"volume":1e400})", {"volume"}, {.level = 4}},
            {R"({"level":)" + huge + R"(,"volume":-)" + huge + R"(,"name":"x"})",
             {"level", "volume"},
             {.name = "x"}},
            {R"({"level":7,"stars":[1,1e400]})", {"stars"}, {.level = 7}},
            {R"({"level":7,"volume":1e-400})", {}, {.level = 7, .volume = 0}},
            {R"({"level":7,"name":"1e400"})", {}, {.level = 7, .name = "1e400"}},
    };
    for (const Case& c : cases) {
        Sample sample;
        const ReadReport report = read(c.text, sample);
        EXPECT_TRUE(report.isObject) << c.text;
        EXPECT_EQ(report.mistyped, c.mistyped) << c.text;
        EXPECT_EQ(sample, c.after) << c.text;
    }
}

// Members are matched by key, not by position. "extra" belongs to no field and is passed over
// without a report; "name" is present with the wrong type, so it is mistyped and not also missing.
TEST(JsonTest, ReadingFillsTheFieldsItCanAndReportsTheRest) {
    Sample sample;

    const ReadReport report = read(R"({"stars":[1,2],"level":9,"extra":0,"name":7})", sample);

    EXPECT_EQ(sample.level, 9);
    EXPECT_EQ(sample.stars, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(sample.name, "safari");
    EXPECT_EQ(report.missing, (std::vector<std::string>{"isSoundOn", "volume"}));
    EXPECT_EQ(report.mistyped, (std::vector<std::string>{"name"}));
}

}  // namespace
}  // namespace engine::json

namespace engine::json {
namespace {

// Text that is not valid JSON, read member by member: each row names what the bad member costs.
struct MemberDamage {
    const char* what;
    std::string text;
    Sample after;
    std::vector<std::string> mistyped;
    // Last, so that rows can leave it out; it is false just where no member could be read.
    bool isObject = true;
};

// GoogleTest finds this through the row's namespace and prints the label instead of the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const MemberDamage& row) {
    return out << row.what;
}

class DamagedMembers : public testing::TestWithParam<MemberDamage> {};

TEST_P(DamagedMembers, OnlyTheBadMemberTakesItsDefault) {
    const MemberDamage& row = GetParam();
    Sample sample;
    const ReadReport report = readMembers(row.text, sample);
    EXPECT_EQ(report.isObject, row.isObject);
    // Holds even where no field is mistyped: after a trailing comma all members are read, yet the
    // text still counts as damaged.
    EXPECT_FALSE(report.wellFormed);
    EXPECT_FALSE(report.ok());
    EXPECT_EQ(report.mistyped, row.mistyped);
    EXPECT_EQ(sample, row.after);
}

// A readable key with an unreadable value is reported as mistyped, but a damaged key leaves no
// entry because it names no field. In the cut short row level ends without a comma or brace and is
// dropped; in the comma in a string row level is followed by a comma, so its 8 is kept. If no
// member reads at all, the text is not taken as an object and even the key that was seen goes
// unreported.
INSTANTIATE_TEST_SUITE_P(
        Rows, DamagedMembers,
        testing::Values(
                MemberDamage{"NaN", R"({"level":7,"volume":NaN,"name":"x"})", {.level = 7, .name = "x"}, {"volume"}},
                MemberDamage{"Infinity", R"({"volume":-Infinity,"level":7})", {.level = 7}, {"volume"}},
                MemberDamage{"a trailing comma", R"({"level":7,"isSoundOn":false,})",
                             {.level = 7, .isSoundOn = false}, {}},
                MemberDamage{"a trailing comma in an array", R"({"stars":[1,2,],"level":7})", {.level = 7}, {"stars"}},
                MemberDamage{"comments", "{// the player's\n\"level\":7, /* muted, */ \"isSoundOn\":false}",
                             {.level = 7, .isSoundOn = false}, {}},
                MemberDamage{"a bad byte in a value", "{\"level\":7,\"name\":\"sa\xff\",\"isSoundOn\":false}",
                             {.level = 7, .isSoundOn = false}, {"name"}},
                MemberDamage{"a bad byte in a key", "{\"lev\xc3\":3,\"level\":7}", {.level = 7}, {}},
                MemberDamage{"a key without quotes", R"({level:3,"isSoundOn":false})", {.isSoundOn = false}, {}},
                MemberDamage{"no colon", R"({"level" 3,"isSoundOn":false})", {.isSoundOn = false}, {"level"}},
                MemberDamage{"two commas", R"({"level":7,,"isSoundOn":false})", {.level = 7, .isSoundOn = false}, {}},
                MemberDamage{"a comma in a string", R"({"name":"a,}b","level":8,)", {.level = 8, .name = "a,}b"}, {}},
                // The last member may be cut short ("7" of "75"): it is not trusted.
                MemberDamage{"cut short", R"({"isSoundOn":false,"level":7)", {.isSoundOn = false}, {"level"}},
                MemberDamage{"cut short in a string", R"({"level":7,"name":"saf)", {.level = 7}, {"name"}},
                MemberDamage{"a member nested too deep", R"({"stars":)" + std::string(5'000, '[') +
                                                                 std::string(5'000, ']') + R"(,"level":7,})",
                             {.level = 7}, {"stars"}},
                MemberDamage{"brackets that do not match", R"({"stars":[1},"level":7,})", {.level = 7}, {"stars"}},
                MemberDamage{"text after the object", R"({"level":7} and more)", {.level = 7}, {}},
                MemberDamage{"a byte order mark", "\xEF\xBB\xBF{\"level\":7,}", {.level = 7}, {}},
                MemberDamage{"no member reads", R"({"level":NaN)", {}, {}, false},
                MemberDamage{"not an object", R"([{"level":7},])", {}, {}, false}),
        test::rowName);

TEST(JsonTest, ReadingMembersOfValidJsonReadsAsReadDoes) {
    const std::string text = R"({"stars":[1,2],"level":9,"extra":0,"name":7})";
    Sample byMembers;
    Sample whole;
    const ReadReport members = readMembers(text, byMembers);
    const ReadReport strict = read(text, whole);
    // wellFormed speaks of syntax alone, so it is true here although "name" has the wrong type.
    EXPECT_TRUE(members.wellFormed);
    EXPECT_EQ(byMembers, whole);
    EXPECT_EQ(members.missing, strict.missing);
    EXPECT_EQ(members.mistyped, strict.mistyped);
}

}  // namespace
}  // namespace engine::json
