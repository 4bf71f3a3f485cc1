// The random source: bounds, repeatability after a seed, and installed sources.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine::random {
namespace {

class RandomTest : public ::testing::Test {
protected:
    // Runs after each test, so a scripted source, which refers to a vector local to its test, is
    // not left installed for the next one.
    void TearDown() override { setSource(nullptr); }
};

std::vector<int> draws(int count, int a, int b) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(range(a, b));
    }
    return values;
}

TEST_F(RandomTest, ARangeGivesOnlyValuesFromItsLowerEndUpToButNotItsUpperEnd) {
    struct Case {
        int a, b;
    };
    // The last two ranges touch the ends of int, where a value one step outside would wrap round.
    // All are narrow enough for 500 draws to reach each value.
    for (const Case c :
         {Case{0, 1}, Case{0, 7}, Case{-3, 3}, Case{INT_MIN, INT_MIN + 2}, Case{INT_MAX - 2, INT_MAX}}) {
        std::set<int> seen;
        for (const int value : draws(500, c.a, c.b)) {
            EXPECT_GE(value, c.a);
            EXPECT_LT(value, c.b);
            seen.insert(value);
        }
        // The width is the count of allowed values: -3 to 3 allows six, -3 up to 2.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.b - c.a))
                << "every value of [" << c.a << ", " << c.b << ")";
    }
}

TEST_F(RandomTest, TheWidestRangeStaysInsideIt) {
    // This width, 2^32 - 1, does not fit in an int. No int lies below INT_MIN, so only the upper
    // end needs a check.
    for (const int value : draws(200, INT_MIN, INT_MAX)) {
        EXPECT_LT(value, INT_MAX);
    }
}

TEST_F(RandomTest, AnEmptyOrReversedRangeAnswersItsLowerEnd) {
    EXPECT_EQ(range(5, 5), 5);
    EXPECT_EQ(range(5, 2), 5);
    // INT_MIN - INT_MAX overflows an int, so the order of the ends has to be found by comparing
    // them.
    EXPECT_EQ(range(INT_MAX, INT_MIN), INT_MAX);
}

TEST_F(RandomTest, TheSameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
    seed(42);
    const auto first = draws(50, 0, 1000);
    seed(42);
    EXPECT_EQ(draws(50, 0, 1000), first);
    seed(43);
    EXPECT_NE(draws(50, 0, 1000), first);
}

// Bots and recorded scenarios replay a seed on other machines and in the browser build.
TEST_F(RandomTest, ASeededSequenceIsFixedForEveryPlatform) {
    seed(7);
    // Pins the values themselves: a change to the generator or to how it maps onto a range fails
    // here even if seeds still repeat.
    EXPECT_EQ(draws(8, 0, 100), (std::vector<int>{15, 50, 78, 46, 21, 28, 9, 18}));
}

TEST_F(RandomTest, RangeAsksTheInstalledSource) {
    struct Scripted : Source {
        // A reference, because setSource takes over the object while the test still reads the log.
        std::vector<std::pair<int, int>>& asked;
        explicit Scripted(std::vector<std::pair<int, int>>& log) : asked(log) {}
        int range(int a, int b) override {
            asked.emplace_back(a, b);
            return b - 1;
        }
    };
    std::vector<std::pair<int, int>> asked;
    setSource(std::make_unique<Scripted>(asked));

    EXPECT_EQ(range(2, 9), 8);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 9}}));
}

// The daily deal draws from its date's seed whatever the game was seeded with, and the game's own
// sequence goes on afterwards as if nothing had been drawn in between.
TEST_F(RandomTest, SeededDrawsRepeatTheirSeedsSequenceThenTheSourceBeforeGoesOnWhereItStood) {
    seed(8);
    const auto ownSeed = draws(6, 0, 100);
    seed(7);
    const auto gameSequence = draws(8, 0, 100);

    seed(7);
    std::vector<int> game = draws(3, 0, 100);
    {
        const SeededDraws sameEverywhere(8);
        EXPECT_EQ(draws(6, 0, 100), ownSeed);
    }
    for (const int value : draws(5, 0, 100))
        game.push_back(value);
    EXPECT_EQ(game, gameSequence);

    seed(99);
    const SeededDraws sameEverywhere(8);
    EXPECT_EQ(draws(6, 0, 100), ownSeed) << "under another game seed";
}

}  // namespace
}  // namespace engine::random
