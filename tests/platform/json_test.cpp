// JSON for plain records: exact compact text, round trips, and damaged input that keeps defaults.
#include "platform/json.h"

#include <gtest/gtest.h>

namespace engine::json {
namespace {

struct Sample {
    std::int32_t level = 1;
    bool isSoundOn = true;
    float volume = 0.5f;
    std::string name = "safari";
    std::vector<std::int32_t> stars = {3};

    static constexpr auto jsonFields = std::tuple{
            field("level", &Sample::level), field("isSoundOn", &Sample::isSoundOn),
            field("volume", &Sample::volume), field("name", &Sample::name), field("stars", &Sample::stars)};

    bool operator==(const Sample&) const = default;
};

TEST(JsonTest, WritingGivesCompactTextWithKeysInDeclarationOrder) {
    Sample sample;
    sample.volume = 0.1f;
    EXPECT_EQ(write(sample), R"({"level":1,"isSoundOn":true,"volume":0.1,"name":"safari","stars":[3]})");
}

TEST(JsonTest, WhatIsWrittenReadsBackAsTheSameRecord) {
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
        EXPECT_FALSE(report.ok()) << c.text;
        EXPECT_EQ(sample, c.after) << c.text;
    }
}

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
