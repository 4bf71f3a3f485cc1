// The Endless bot's choices, its command line, and one soak run through the real scenes.
#include "app/CommandLine.h"
#include "game/endless/EndlessAutoplay.h"
#include "game/endless/EndlessBot.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/endless/EndlessScene.h"

namespace {

using game::EndlessTileSight;

// One field of tiles and the tap expected for it. The braces of a tile read name, animal, height,
// selected; the greater the height, the nearer the end line, so 5 comes before 4 and -2 is
// farthest away.
struct ChoiceCase {
    const char* name;
    std::vector<EndlessTileSight> tiles;
    std::string tap;  // empty: wait
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name and not
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& choice) {
    return out << choice.name;
}

class EndlessBotChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(EndlessBotChoice, TheBotTapsThreesNearestTheEndLineFirst) {
    // The choice depends on the list alone, so these cases need no scene and no running game.
    EXPECT_EQ(game::chooseEndlessTap(GetParam().tiles), GetParam().tap);
}

// Two rows show how the rules rank. In the selection case animal 2 has three tiles and the highest
// one, at 5, yet u4 at 0 is expected: animal 1 has u3 selected and enough tiles to finish, and u4
// is its highest unselected tile. Take u5 away, as the last row does, and animal 1 has only two
// tiles, so the tap moves to u0.
INSTANTIATE_TEST_SUITE_P(
        Endless, EndlessBotChoice,
        testing::Values(
                ChoiceCase{"AnEmptyFieldWaits", {}, ""},
                ChoiceCase{"NoAnimalWithThreeWaits",
                           {{"u0", 1, 3, false}, {"u1", 1, 2, false}, {"u2", 2, 1, false}},
                           ""},
                ChoiceCase{
                        "TheHighestTileOfAThreeGoesFirst",
                        {{"u0", 4, 1, false}, {"u1", 4, 5, false}, {"u2", 4, 0, false}, {"u3", 2, 6, false}},
                        "u1"},
                ChoiceCase{"TheAnimalOfTheTileNearestTheEndLineWins",
                           {{"u0", 1, 2, false},
                            {"u1", 1, 1, false},
                            {"u2", 1, 0, false},
                            {"u3", 2, 4, false},
                            {"u4", 2, -1, false},
                            {"u5", 2, -2, false}},
                           "u3"},
                ChoiceCase{"TheSelectionIsCompletedFirst",
                           {{"u0", 2, 5, false},
                            {"u1", 2, 4, false},
                            {"u2", 2, 3, false},
                            {"u3", 1, 1, true},
                            {"u4", 1, 0, false},
                            {"u5", 1, -1, false}},
                           "u4"},
                ChoiceCase{"ASelectionThatCannotBeCompletedIsGivenUp",
                           {{"u0", 2, 5, false},
                            {"u1", 2, 4, false},
                            {"u2", 2, 3, false},
                            {"u3", 1, 1, true},
                            {"u4", 1, 0, false}},
                           "u0"}),
        test::rowName);

TEST(EndlessAutoplayOptions, EndlessNeedsNoLevelsAndTakesARunCount) {
    const app::ParseResult plain = app::parseCommandLine({"--autoplay", "endless"});
    // Stops the test here on a parse error, because the next lines dereference the options.
    ASSERT_TRUE(plain.options) << plain.error;
    EXPECT_EQ(plain.options->autoplay, "endless");
    EXPECT_EQ(plain.options->runs, 1);
    const app::ParseResult twenty = app::parseCommandLine({"--autoplay", "endless", "--runs", "20"});
    ASSERT_TRUE(twenty.options) << twenty.error;
    EXPECT_EQ(twenty.options->runs, 20);
}

class EndlessSoak : public test::EndlessScene {};

TEST_F(EndlessSoak, TwoRunsPlayThroughAndTheHomeScreenShowsTheBest) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(game::EndlessAutoplay(engine::Engine::current(), out, err).run(2), 0) << err.str();
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> reports;
    // Every line of output has to be JSON on its own: parse throws on anything else, which fails
    // the test.
    for (std::string line; std::getline(lines, line);)
        reports.push_back(nlohmann::json::parse(line));
    // Two runs give three lines, one for each run and then the summary. The indexes below rely on
    // this count.
    ASSERT_EQ(reports.size(), 3u);
    // The larger of the two scores is the best only because the saves hold no higher one from
    // before.
    const std::int32_t best = std::max(reports[0]["score"].get<int>(), reports[1]["score"].get<int>());
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(reports[run]["run"], run + 1);
        EXPECT_GT(reports[run]["score"].get<int>(), 0);
        EXPECT_GT(reports[run]["seconds"].get<double>(), 30);
    }
    EXPECT_EQ(reports[2]["runs"], 2);
    EXPECT_EQ(reports[2]["best"], best);
    EXPECT_EQ(engine::activeScene(), "Home");
    EXPECT_EQ(label("textLevelEndless"), "Best score " + std::to_string(best));
    EXPECT_TRUE(test::holdsMembers(savedData(), {{"bestScoreEndless", best}}));
}

}  // namespace
