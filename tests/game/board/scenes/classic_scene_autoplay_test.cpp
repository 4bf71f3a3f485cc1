// Autoplay through the real scenes: one line per play and a summary, wins through the next level
// button and losses through the way home, and a fault named with its level.
#include <set>

#include "app/CommandLine.h"
#include "game/board/bot/Autoplay.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using game::TypeGame;
using test::Layers;

// Taps the first free tile, or, when told to lose, the first free tile of an animal not yet waiting.
class FirstFreeTile final : public game::AutoplayPlayer {
public:
    // The meddle callback runs before each choice of a tap, which lets a test alter the board in
    // the middle of a play; the default empty function is skipped.
    explicit FirstFreeTile(bool losing, std::function<void()> meddle = {})
        : losing_(losing), meddle_(std::move(meddle)) {}

    // Counts plays, not different levels: levels 2 to 3 with two runs each give 4, and a plan
    // refused at the start leaves 0.
    void beginLevel() override { ++levels; }
    std::string chooseTap() override {
        if (meddle_)
            meddle_();
        const auto& queue = game::MatrixStatic::queue7Value;
        // Highest layer first and then row by row, the order boardTiles() keeps, so the same board
        // and tray give the same tap.
        for (std::int32_t k = game::ClassicSpec::layerCount - 1; k >= 0; --k) {
            const auto& values = *game::MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
            const auto& objects = *game::MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(k)];
            for (std::int32_t x = 0; x < values.side(); ++x)
                for (std::int32_t y = 0; y < values.side(); ++y) {
                    const std::int32_t value = values.at(x, y);
                    // The value is tested first because the cell's object is dereferenced right
                    // after it, and an empty cell may hold none.
                    if (value <= 0 ||
                        !game::MatrixStatic::unitOf(*objects.at(x, y)).canvasGroup->interactable)
                        continue;
                    // When losing, an animal already in the tray is passed over, so no three can
                    // meet: with 4 and 9 waiting, a free 4 is skipped and a free 6 is tapped.
                    // Empty slots hold 0 and never equal a tile's value, which is above 0 here.
                    if (!losing_ || std::find(queue.begin(), queue.end(), value) == queue.end())
                        return test::tileName(k, x, y);
                }
        }
        // Reached when no free tile qualifies; the runner still gets the name of something to tap.
        return "ButtonMatch3Script";
    }

    int levels = 0;

private:
    bool losing_;
    std::function<void()> meddle_;
};

class ClassicAutoplay : public test::ClassicScene {
protected:
    // Runs the plan on the fixture's own engine and returns the runner's exit code: 0 when the
    // plan was played through, 2 when it was refused or stopped by a fault.
    int autoplay(game::AutoplayPlayer& player, const game::AutoplayPlan& plan) {
        game::Autoplay runner(engine(), player, out, err);
        return runner.run(plan);
    }
    // Plays the plan; then the lines it wrote, which must be as many as expected.
    std::vector<nlohmann::json> played(game::AutoplayPlayer& player, const game::AutoplayPlan& plan,
                                       std::size_t expectedLines) {
        EXPECT_EQ(autoplay(player, plan), 0) << err.str();
        std::vector<nlohmann::json> parsed = lines();
        EXPECT_EQ(parsed.size(), expectedLines);
        // A wrong number of lines has already failed the check above; cutting or padding with null
        // values keeps the callers' fixed indexes inside the vector.
        parsed.resize(expectedLines);
        return parsed;
    }
    // Parses each line on its own, so output that is not one whole JSON value per line throws and
    // fails the test.
    std::vector<nlohmann::json> lines() const {
        std::vector<nlohmann::json> parsed;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);)
            parsed.push_back(nlohmann::json::parse(line));
        return parsed;
    }

    // Both streams collect for the whole test: a second run in the same test would add its lines
    // to the first one's, and played() would count them together.
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ClassicAutoplay, WinsGoOnThroughTheNextLevelButtonAndEachPlayHasItsLine) {
    for (std::int32_t level = 1; level <= 3; ++level)
        writeClassic(level, Layers{{39, 40, 41}, {}, {27, 28, 29}});
    FirstFreeTile player(false);
    // Two levels with two runs each make four plays, and the summary is the fifth line. Each level
    // has six tiles, three on layer 0 and three on layer 2, hence 6 taps a play and 24 in all.
    const auto parsed = played(player, {TypeGame::Travel, 2, 3, 2}, 5);
    EXPECT_EQ(parsed[0], nlohmann::json::parse(R"({"mode":"travel","level":2,"won":true,"taps":6})"));
    EXPECT_EQ(parsed[3]["level"], 3);
    EXPECT_EQ(parsed[4],
              nlohmann::json::parse(
                      R"({"mode":"travel","levels":"2-3","runs":2,"plays":4,"won":4,"lost":0,"taps":24})"));
    EXPECT_EQ(player.levels, 4);
    runFrames(1);
    EXPECT_EQ(engine::activeScene(), "Home");
    EXPECT_TRUE(boardTiles().empty());
}

TEST_F(ClassicAutoplay, APlanEndingAtTheLargestLevelEndsThereInsteadOfWrapping) {
    // The only classic level files in this test's resources, so both of the huge level numbers are
    // played from these two.
    writeClassic(46, Layers{{39, 40, 41}});
    writeClassic(47, Layers{{39, 40, 41}});
    FirstFreeTile player(false);
    const auto parsed = played(player, {TypeGame::Classic, 2147483646, 2147483647, 1}, 3);
    EXPECT_EQ(parsed[1]["level"], 2147483647);
    EXPECT_EQ(parsed[2]["plays"], 2);
    // The last win leaves the saved counter at the top of its 32-bit range, where one more step
    // would overflow.
    EXPECT_EQ(game::GameStatic::dataSpec->levelClassic, 2147483647);
}

TEST_F(ClassicAutoplay, LossesGoHomeAndBackInThroughTheModeButton) {
    writeClassic(1, Layers{test::firstCells(36)});
    writeClassic(2, Layers{test::firstCells(36)});
    FirstFreeTile player(true);
    const auto parsed = played(player, {TypeGame::Classic, 1, 2, 1}, 3);
    // Seven taps of seven different animals fill the seven slots without a match, which loses the
    // level with 29 of its 36 tiles still on the board.
    EXPECT_EQ(parsed[0], nlohmann::json::parse(R"({"mode":"classic","level":1,"won":false,"taps":7})"));
    EXPECT_EQ(parsed[1]["level"], 2);
    EXPECT_EQ(parsed[2]["lost"], 2);
    EXPECT_EQ(engine::activeScene(), "Home");
}

TEST_F(ClassicAutoplay, ALevelThatCannotBeReadStopsTheRunWithItsLevelNamed) {
    // Level 2 gets no file, so the run wins level 1 and then stops at level 2.
    writeClassic(1, Layers{{39, 40, 41}});
    FirstFreeTile player(false);
    // Keeps what the process prints to stderr during the failed load out of the test log; the
    // runner's own message goes to err instead.
    testing::internal::CaptureStderr();
    EXPECT_EQ(autoplay(player, {TypeGame::Classic, 1, 2, 1}), 2);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.str(), "autoplay: classic level 2: the level never accepted taps\n");
    // Only the play of level 1 is there: a run that stops on a fault writes no summary.
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(ClassicAutoplay, DebugBuildsCatchALayerCountThatNoLongerMatchesItsTiles) {
#ifdef NDEBUG
    GTEST_SKIP() << "the board is checked after every tap in debug builds only";
#endif
    writeClassic(1, Layers{test::firstCells(36)});
    // The level has tiles on layer 0 alone, so a count of 1 for layer 2 contradicts its empty grid
    // and the check after the first tap reports it.
    FirstFreeTile player(false, [] { game::MatrixStatic::lengthUnitsAllMatrix[2] = 1; });
    EXPECT_EQ(autoplay(player, {TypeGame::Classic, 1, 1, 1}), 2);
    EXPECT_EQ(err.str(), "autoplay: classic level 1: layer 2 counts 1 tiles but holds 0\n");
}

TEST_F(ClassicAutoplay, APlanWithoutABoardModeIsRefusedBeforeAnythingIsPlayed) {
    FirstFreeTile player(false);
    EXPECT_EQ(autoplay(player, {TypeGame::None, 1, 1, 1}), 2);
    EXPECT_EQ(err.str(), "autoplay: the plan names no board mode\n");
    EXPECT_EQ(player.levels, 0);
    EXPECT_EQ(engine::activeScene(), "Home");
}

struct OptionsCase {
    std::vector<std::string> arguments;
    const char* error;  // empty: accepted
};

// GoogleTest prints a failing case through this; without it the struct would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const OptionsCase& c) {
    return out << testing::PrintToString(c.arguments);
}

class AutoplayOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(AutoplayOptions, TheCommandLineTakesAModeALevelRangeAndPlaysPerLevel) {
    const app::ParseResult parsed = app::parseCommandLine(GetParam().arguments);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// Levels start at 1 and a range may not run backwards, so 0-2 and 5-2 get the same message.
INSTANTIATE_TEST_SUITE_P(
        Arguments, AutoplayOptions,
        testing::Values(OptionsCase{{"--autoplay", "unlimited", "--levels", "1-200", "--runs", "3"}, ""},
                        OptionsCase{
                                {"--autoplay", "chess", "--levels", "1-2"},
                                "--autoplay takes classic, travel, unlimited, endless or zumbla, not chess"},
                        OptionsCase{{"--autoplay", "classic"}, "--autoplay needs --levels FIRST-LAST"},
                        OptionsCase{{"--autoplay", "classic", "--levels", "5-2"},
                                    "--levels takes FIRST-LAST, like 1-200"},
                        OptionsCase{{"--autoplay", "classic", "--levels", "0-2"},
                                    "--levels takes FIRST-LAST, like 1-200"},
                        OptionsCase{{"--autoplay", "travel", "--levels", "1-2", "--runs", "0"},
                                    "--runs takes a whole number of plays per level, like 3"}),
        test::rowName);

// A board mode played level by level added to the table is taken by --autoplay and must be named by
// --help too; the daily deal, which has no levels to go through, is neither.
TEST(AutoplayOptionValues, EveryBoardModeIsTakenByItsNameAndListedInTheUsage) {
    std::string listed;
    for (const game::BoardMode& mode : game::boardModes()) {
        const std::string name = game::commandLineName(mode);
        if (!mode.counter) {
            EXPECT_FALSE(app::parseCommandLine({"--autoplay", name, "--levels", "1-2"}).options) << name;
            // Searches the whole usage text, so the name may not turn up even inside another word.
            EXPECT_EQ(std::string(app::usage).find(name), std::string::npos) << app::usage;
            continue;
        }
        const app::ParseResult parsed = app::parseCommandLine({"--autoplay", name, "--levels", "1-2"});
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(game::boardModeNamed(parsed.options->autoplay), &mode);
        // Joins the names in table order, as in a|b|c, so the usage must list them in that order
        // with nothing between.
        listed += (listed.empty() ? "" : "|") + name;
    }
    EXPECT_NE(std::string(app::usage).find("[--autoplay " + listed + " --levels A-B"), std::string::npos)
            << app::usage;
}

TEST(AutoplayOptionValues, AnAcceptedRangeAndRunCountReachTheOptions) {
    const app::ParseResult parsed =
            app::parseCommandLine({"--autoplay", "travel", "--levels", "7-12", "--runs", "2", "--headless"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->autoplay, "travel");
    EXPECT_EQ(parsed.options->firstLevel, 7);
    EXPECT_EQ(parsed.options->lastLevel, 12);
    EXPECT_EQ(parsed.options->runs, 2);
}

}  // namespace
