// The random operations and picture sets, with every draw pinned by a scripted source.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "game/state/GameStatic.h"
#include "tests/FreshProcess.h"
#include "tests/TableNames.h"
#include "tests/game/state/ScriptedRandom.h"
#include "tests/game/state/StateTest.h"

namespace {

using game::GameStatic;
using Draws = std::vector<std::pair<int, int>>;
using Ints = std::vector<std::int32_t>;

// Builds the expected log of draws. Each pair is a lower bound and an upper bound that is itself
// excluded, so {0, 5} can yield 0 to 4.
Draws repeated(std::pair<int, int> range, int times) {
    return Draws(static_cast<std::size_t>(times), range);
}

std::vector<std::string> pathsOf(const std::vector<engine::Sprite>& sprites) {
    std::vector<std::string> paths;
    // An empty sprite gets a marker instead of being skipped, so each path keeps the position of
    // its sprite and missing pictures can be checked in place.
    for (const auto& sprite : sprites)
        paths.push_back(sprite ? sprite->path : "<empty>");
    return paths;
}

class RandomChoices : public test::StateTest {};

// The planned numbers are what the scripted source hands out in turn. Once the plan is used up, or
// if it is empty, the draws give 0.
struct ShuffleCase {
    const char* name;
    void (*shuffle)(Ints&);
    std::deque<int> planned;
    Ints before;
    Ints after;
};

std::ostream& operator<<(std::ostream& out, const ShuffleCase& c) {
    return out << c.name;
}

class Shuffles : public testing::TestWithParam<ShuffleCase>, protected test::FreshProcess {};

TEST_P(Shuffles, SwapEachPositionWithOneDrawnOverTheWholeArrayOneDrawAPosition) {
    const ShuffleCase& c = GetParam();
    // With draws 2, 0, 1 the array 10 20 30 becomes 30 20 10 after swap(0,2), 20 30 10 after
    // swap(1,0), and 20 10 30 after swap(2,1).
    auto draws = test::scriptDraws(c.planned);
    Ints arr = c.before;
    c.shuffle(arr);
    EXPECT_EQ(arr, c.after);
    // Each position draws over the full length, not over the part still to be shuffled. Three
    // entries therefore ask for {0, 3} three times, and an empty array asks for nothing.
    EXPECT_EQ(draws->asked, repeated({0, static_cast<int>(arr.size())}, static_cast<int>(arr.size())));
}

INSTANTIATE_TEST_SUITE_P(
        BothShuffles, Shuffles,
        testing::Values(
                ShuffleCase{
                        "sortRandomInt", GameStatic::sortRandomInt, {2, 0, 1}, {10, 20, 30}, {20, 10, 30}},
                ShuffleCase{"randomItemInArrInt",
                            GameStatic::randomItemInArrInt,
                            {2, 0, 1},
                            {10, 20, 30},
                            {20, 10, 30}},
                ShuffleCase{"oneEntryStaysAndStillDraws", GameStatic::sortRandomInt, {}, {7}, {7}},
                ShuffleCase{"emptyDrawsNothing", GameStatic::randomItemInArrInt, {}, {}, {}}),
        test::rowName);

TEST_F(RandomChoices, RandomArrIndexSwapsOnlyTheFirstEntriesNeeded) {
    // The call that needs no entries must draw nothing, which leaves the plan whole for the second
    // call. There 0 1 2 3 4 becomes 4 1 2 3 0 after swap(0,4) and 4 3 2 1 0 after swap(1,3). The
    // entries beyond the first two move only when they are swapped with.
    auto draws = test::scriptDraws({4, 3});
    EXPECT_EQ(GameStatic::randomArrIndex(5, 0), (Ints{0, 1, 2, 3, 4}));
    EXPECT_TRUE(draws->asked.empty());
    EXPECT_EQ(GameStatic::randomArrIndex(5, 2), (Ints{4, 3, 2, 1, 0}));
    EXPECT_EQ(draws->asked, repeated({0, 5}, 2));
}

TEST_F(RandomChoices, RandomArrIndexAskedForMoreThanThereIsSwapsEachEntryOnce) {
    auto draws = test::scriptDraws();
    EXPECT_EQ(GameStatic::randomArrIndex(3, 9).size(), 3u);
    // The number of swaps is limited by the length: nine are asked for, three entries exist, so
    // three draws are made and three entries come back.
    EXPECT_EQ(draws->asked, repeated({0, 3}, 3));
}

TEST_F(RandomChoices, GetIndexRandomAndRandomTrueFalseAreOneDrawEach) {
    auto draws = test::scriptDraws({6, 0, 1});
    EXPECT_EQ(GameStatic::getIndexRandom(7), 6);
    // A draw of 0 means true and a draw of 1 means false.
    EXPECT_TRUE(GameStatic::randomTrueFalse());
    EXPECT_FALSE(GameStatic::randomTrueFalse());
    EXPECT_EQ(draws->asked, (Draws{{0, 7}, {0, 2}, {0, 2}}));
}

struct SplitCase {
    const char* name;
    std::vector<std::string> parts;
};

// The input spelled out, so that "a__b" and "_x_" keep names of their own.
std::ostream& operator<<(std::ostream& out, const SplitCase& c) {
    // Without this case an empty input would print nothing, leaving its row without a readable
    // name.
    if (c.name[0] == '\0')
        return out << "Empty";
    for (const char* letter = c.name; *letter; ++letter)
        if (*letter == '_')
            out << " Underscore ";
        else
            out << *letter;
    return out;
}

class SplitNameObject : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitNameObject, GivesThePartsBetweenUnderscoresEmptyOnesIncluded) {
    EXPECT_EQ(GameStatic::splitNameObject(GetParam().name), GetParam().parts);
}

// A name with n underscores gives n + 1 parts: "_x_" has two and gives three, and the empty name
// has none and gives one empty part.
INSTANTIATE_TEST_SUITE_P(Names, SplitNameObject,
                         testing::Values(SplitCase{"3_4_5", {"3", "4", "5"}}, SplitCase{"Unit", {"Unit"}},
                                         SplitCase{"a__b", {"a", "", "b"}}, SplitCase{"_x_", {"", "x", ""}},
                                         SplitCase{"", {""}}),
                         test::rowName);

TEST_F(RandomChoices, PicturesOfAFolderAreDistinctShuffledAndMissingOnesStayEmpty) {
    // Pictures 0 to 2 exist while four are requested, so number 3 finds no file. Its sprite stays
    // empty and keeps its place in the result.
    addPictures("Set", 3);
    auto draws = test::scriptDraws({3, 0, 2, 1});
    // 0 1 2 3 → swap(0,3) 3 1 2 0 → swap(1,0) 1 3 2 0 → swap(2,2) → swap(3,1) 1 0 2 3
    EXPECT_EQ(pathsOf(GameStatic::getSpritesInFolder(4, 4, "Set")),
              (std::vector<std::string>{"Set/1", "Set/0", "Set/2", "<empty>"}));
    EXPECT_EQ(draws->asked, repeated({0, 4}, 4));
}

TEST_F(RandomChoices, SixAnimalsAreSixDifferentPicturesOfTheHundredAndSeventy) {
    addPictures("Animal", GameStatic::LENGTH_ANIMAL);
    // This test draws from the seeded generator instead of a script. The checks hold for any seed,
    // since the six numbers come from a shuffled list without repeats; the seed just makes a
    // failure repeatable.
    engine::random::seed(3);
    const auto sprites = GameStatic::getSpriteNeed(6);
    std::set<std::string> distinct;
    for (const auto& path : pathsOf(sprites)) {
        // The prefix check also catches an empty sprite, whose marker does not begin with
        // "Animal/".
        EXPECT_TRUE(path.starts_with("Animal/")) << path;
        distinct.insert(path);
    }
    EXPECT_EQ(sprites.size(), 6u);
    EXPECT_EQ(distinct.size(), 6u);
}

struct CountryCase {
    int index;
    const char* name;
    const char* folder;
    int count;
};

std::ostream& operator<<(std::ostream& out, const CountryCase& c) {
    // The sign is written as a word, so that the name of the row for -1 does not depend on a
    // punctuation mark.
    return out << "index " << (c.index < 0 ? "minus " : "") << std::abs(c.index);
}

class CountryTable : public RandomChoices, public testing::WithParamInterface<CountryCase> {};

// Draws that are all 0 move the last picture number to the front, then 0, 1, …: the first picture
// names the folder's count.
TEST_P(CountryTable, NamesTheCountryAndDrawsFromItsFolderOutsideTheTableJapan) {
    const CountryCase& country = GetParam();
    // Exactly as many pictures are created as the table should state for the folder. For Japan
    // with 92 the expected pictures are 91, 0 and 1; a wrong count in the table would change the
    // first one.
    addPictures(country.folder, country.count);
    auto draws = test::scriptDraws();

    EXPECT_EQ(GameStatic::getNameCountry(country.index), country.name);
    const auto sprites = GameStatic::getSpriteCountryNeed(country.index, 3);

    const std::string folder = country.folder;
    EXPECT_EQ(pathsOf(sprites), (std::vector<std::string>{folder + "/" + std::to_string(country.count - 1),
                                                          folder + "/0", folder + "/1"}));
    // The whole folder is shuffled even though only three pictures are wanted, so there is one
    // draw for each picture in it.
    EXPECT_EQ(draws->asked, repeated({0, country.count}, country.count));
}

// Valid indexes run from 0 to 26. The rows for -1 and 27 lie just outside on either side: they
// give an empty name but still take their pictures from the folder of Japan.
INSTANTIATE_TEST_SUITE_P(Edges, CountryTable,
                         testing::Values(CountryCase{-1, "", "SpriteRoadMap/00_Japan", 92},
                                         CountryCase{0, "Japan", "SpriteRoadMap/00_Japan", 92},
                                         CountryCase{14, "South Africa", "SpriteRoadMap/14_SouthAfrica", 50},
                                         CountryCase{18, "The Netherlands", "SpriteRoadMap/18_Netherlands",
                                                     48},
                                         CountryCase{21, "VietNam", "SpriteRoadMap/21_VietNam", 104},
                                         CountryCase{26, "Ireland", "SpriteRoadMap/26_Ireland", 49},
                                         CountryCase{27, "", "SpriteRoadMap/00_Japan", 92}),
                         test::rowName);

TEST_F(RandomChoices, TheTileBackgroundIsDrawnOnceAndSharedUntilTheNextDraw) {
    addPictures("BackgroundUnit", 4);
    auto draws = test::scriptDraws({1, 3});
    GameStatic::randomIndexBackgroundUnit();
    EXPECT_EQ(GameStatic::getBackgroundUnit()->path, "BackgroundUnit/1");
    // The repeated read returns the same picture without a draw. Two draws in total for three
    // reads show that only randomIndexBackgroundUnit() chooses.
    EXPECT_EQ(GameStatic::getBackgroundUnit()->path, "BackgroundUnit/1");
    GameStatic::randomIndexBackgroundUnit();
    EXPECT_EQ(GameStatic::getBackgroundUnit()->path, "BackgroundUnit/3");
    EXPECT_EQ(draws->asked, repeated({0, 4}, 2));
}

TEST_F(RandomChoices, EachSceneBackgroundIsAFreshDraw) {
    addPictures("Background", 3);
    // The scene is opened before the script is installed, so nothing drawn during opening can use
    // up the plan or appear in the log.
    openScene(test::probeScene);
    auto draws = test::scriptDraws({2, 0});
    // Unlike the tile background, the getter itself draws here, so two reads give two pictures and
    // two entries in the log.
    EXPECT_EQ(GameStatic::getRandomBackground()->path, "Background/2");
    EXPECT_EQ(GameStatic::getRandomBackground()->path, "Background/0");
    EXPECT_EQ(draws->asked, repeated({0, 3}, 2));
}

}  // namespace
