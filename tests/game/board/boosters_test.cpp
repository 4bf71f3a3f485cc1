// The boosters: auto-match takes the tiles that complete three, shuffle redistributes the animals;
// both buttons count their uses and grey out when they are spent.
#include <gtest/gtest.h>

#include <map>

#include "game/board/scene/ButtonMatch3Script.h"
#include "game/board/scene/ButtonRefreshScript.h"
#include "tests/TableNames.h"
#include "tests/game/board/BoardKit.h"

namespace {

using game::GameStatic;
using game::MatrixStatic;
using test::TileAt;

// Builds by hand the parts a booster script works with: its own object, a child label whose text
// shows the remaining uses, and a canvas group for the greying. Both pointers are set here, before
// any frame runs, so a test can run a frame and press straight away.
template <class Button>
Button& boosterButton(const std::string& name) {
    engine::Object& object = engine::createObject(name);
    Button& button = object.add<Button>();
    engine::Object& label = engine::createObject("textNumber", &object);
    button.textNumber = label.add<engine::Text>();
    button.canvasGroup = object.add<engine::CanvasGroup>();
    return button;
}

// The board of the auto-match cases: animals 2 to 7 free on the top layer, so that any queue can be
// tapped together, further tiles of 2 and 3 on layers 5 and 1 for the booster to find, and animal 1
// free on layer 4, covered by layer 4 on layer 3 and free again on layer 0.
const std::vector<TileAt> boosterBoard{{5, 0, 0, 2}, {5, 0, 1, 3}, {5, 0, 2, 4}, {5, 0, 3, 5},
                                       {5, 0, 4, 6}, {5, 0, 5, 7}, {5, 7, 7, 2}, {5, 7, 6, 3},
                                       {4, 3, 3, 1}, {4, 3, 4, 8}, {3, 3, 3, 1}, {1, 6, 0, 2},
                                       {1, 6, 1, 3}, {0, 0, 0, 1}, {0, 8, 8, 1}, {0, 4, 8, 1}};

// One auto-match situation. `taken` has to be listed in the order of `boosterBoard`, because the
// test collects the emptied cells by walking that list and compares them index by index.
struct MatchCase {
    const char* name;
    std::vector<TileAt> tapped;  // tapped first, in order, to fill the queue
    std::vector<std::int32_t> queueAfter;
    std::vector<TileAt> taken;  // the board cells the booster emptied
    bool lost;
};

std::ostream& operator<<(std::ostream& out, const MatchCase& c) {
    return out << c.name;
}

class AutoMatch : public testing::TestWithParam<MatchCase>, protected test::BoardKit {};

TEST_P(AutoMatch, TakesTheTilesThatCompleteThreeOfTheAnimalWaitingMostOften) {
    fill(boosterBoard);
    // The tap order is the queue order, which decides a tie: tapping 3 and then 2 leaves 3
    // leftmost, so 3 is the animal completed.
    for (const TileAt& t : GetParam().tapped)
        tap(t.matrix, t.x, t.y);
    // The cells are read after the taps, so a tile that went to the queue by tapping already
    // counts as gone and is not mistaken for one the booster took.
    std::map<std::tuple<int, int, int>, std::int32_t> before;
    for (const TileAt& t : boosterBoard)
        before[{t.matrix, t.x, t.y}] = valueAt(t.matrix, t.x, t.y);
    // Reading the sounds also empties the record, so the tap sounds made while filling the queue
    // do not reach the check at the end.
    sounds();

    ASSERT_TRUE(MatrixStatic::supportMatch3());

    EXPECT_EQ(queue(), GetParam().queueAfter);
    std::vector<TileAt> taken;
    for (const TileAt& t : boosterBoard)
        if (before[{t.matrix, t.x, t.y}] != 0 && valueAt(t.matrix, t.x, t.y) == 0)
            taken.push_back(t);
    // This must stop the test on a mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(taken.size(), GetParam().taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i].matrix, GetParam().taken[i].matrix);
        EXPECT_EQ(taken[i].x, GetParam().taken[i].x);
        EXPECT_EQ(taken[i].y, GetParam().taken[i].y);
    }
    EXPECT_EQ(GameStatic::isLose, GetParam().lost);
    std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "tapUnit"), 0) << "taken tiles make no tap sound";
}

// The number taken is what the chosen group lacks, limited by the free slots. With 2, 2, 3 waiting
// one more 2 is enough and 3 remains. With 2 to 7 waiting, the group of 2 lacks two tiles but only
// one of the seven slots is free, so one tile enters, the queue becomes 2, 2, 3, 4, 5, 6, 7 and
// the level is lost.
INSTANTIATE_TEST_SUITE_P(
        Boosters, AutoMatch,
        testing::Values(
                // A single waiting: the two found first, highest layer then row then column, covered or not.
                MatchCase{"OneWaitingTakesTheTwoFoundFirst",
                          {{5, 0, 0, 2}},
                          {0, 0, 0, 0, 0, 0, 0},
                          {{5, 7, 7, 2}, {1, 6, 0, 2}},
                          false},
                // Higher layers first, whether their tiles are free or covered.
                MatchCase{"HigherLayersFirstFreeOrCovered",
                          {{0, 4, 8, 1}},
                          {0, 0, 0, 0, 0, 0, 0},
                          {{4, 3, 3, 1}, {3, 3, 3, 1}},
                          false},
                // A pair waiting is completed by one tile; the other animal stays.
                MatchCase{"APairTakesOneTile",
                          {{5, 0, 0, 2}, {5, 7, 7, 2}, {5, 0, 1, 3}},
                          {3, 0, 0, 0, 0, 0, 0},
                          {{1, 6, 0, 2}},
                          false},
                // A tie: the leftmost group is completed.
                MatchCase{"ATieCompletesTheLeftmostGroup",
                          {{5, 0, 1, 3}, {5, 0, 0, 2}},
                          {2, 0, 0, 0, 0, 0, 0},
                          {{5, 7, 6, 3}, {1, 6, 1, 3}},
                          false},
                // Six different waiting: one tile only, the queue fills and the level is lost.
                MatchCase{
                        "SixDifferentFillTheQueue",
                        {{5, 0, 0, 2}, {5, 0, 1, 3}, {5, 0, 2, 4}, {5, 0, 3, 5}, {5, 0, 4, 6}, {5, 0, 5, 7}},
                        {2, 2, 3, 4, 5, 6, 7},
                        {{5, 7, 7, 2}},
                        true}),
        test::rowName);

class Boosters : public testing::Test, protected test::BoardKit {};

// With nothing waiting there is no animal to complete, so the press must leave the count, the
// label, the queue and the sounds as they were.
TEST_F(Boosters, AutoMatchWithAnEmptyQueueDoesNothingAndCostsNothing) {
    fill(boosterBoard);
    auto& button = boosterButton<game::ButtonMatch3Script>("ButtonMatch3Script");
    engine.frame(test::frameSeconds);
    sounds();
    button.clickButtonMatch3();
    EXPECT_EQ(button.amountValue, GameStatic::plusSupport);
    // The literal ties `plusSupport` to 5, the number the names of the two "TheFifth" tests rely
    // on. Changing the allowance means changing this line and those names.
    EXPECT_EQ(button.textNumber->text, "5");
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(queue(), std::vector<std::int32_t>(7, 0));
}

TEST_F(Boosters, AutoMatchTakesACoveredTileThatBrightensAndFreesTheTilesBelowIt) {
    // The 2 on layer 5 covers the 1 on layer 4, which in turn covers the 3 on layer 3. Tapping the
    // 1 at (0, 0) of layer 0 makes the booster look for two more: it finds the covered one on
    // layer 4 first, then the one at (0, 1) on layer 0.
    fill({{5, 3, 3, 2}, {4, 3, 4, 1}, {3, 3, 4, 3}, {0, 0, 0, 1}, {0, 0, 1, 1}});
    EXPECT_FALSE(isFree(4, 3, 4));
    EXPECT_FALSE(isFree(3, 3, 4));
    tap(0, 0, 0);
    ASSERT_TRUE(MatrixStatic::supportMatch3());
    EXPECT_EQ(valueAt(4, 3, 4), 0);
    EXPECT_EQ(valueAt(0, 0, 1), 0);
    EXPECT_TRUE(isFree(3, 3, 4)) << "its only cover was taken";
    // The model is up to date at once, as the checks above show, but the tints are only compared
    // after this time has run.
    runFor(GameStatic::timeMoveToQueue);
    // This tile was taken from under a cover, so it has to lose the covered tint on its way; the
    // tile below it brightens because it is now free.
    EXPECT_EQ(unit(4, 3, 4).spriteAnimal->color, engine::Color::white());
    EXPECT_EQ(unit(3, 3, 4).spriteAnimal->color, engine::Color::white());
}

// Uses up a booster and checks the button after each press. `ready` restores whatever the next
// press needs, and `press` reports whether it took effect. With five uses the count goes 4, 3, 2,
// 1, 0. A failed ASSERT leaves only this helper, not the test that called it.
template <class Button>
void pressUntilSpent(Button& button, const std::function<void()>& ready, const std::function<bool()>& press) {
    for (int use = 1; use <= GameStatic::plusSupport; ++use) {
        ready();
        ASSERT_TRUE(press()) << "use " << use;
        EXPECT_EQ(button.amountValue, GameStatic::plusSupport - use);
        EXPECT_EQ(button.textNumber->text, std::to_string(GameStatic::plusSupport - use));
        // The button stays usable through the last but one press and is switched off by the press
        // that brings the count to 0, not by a further one.
        EXPECT_EQ(button.canvasGroup->interactable, use < GameStatic::plusSupport);
    }
    EXPECT_FLOAT_EQ(button.canvasGroup->alpha, 0.3f);
}

TEST_F(Boosters, TheFifthAutoMatchLeavesTheButtonAtZeroGreyedAndInert) {
    // Eight animals with three tiles each, one animal to a column of layer 1. Each use taps the
    // tile in row 0, and the booster takes the two below it in rows 1 and 2. Five uses remove 15
    // of the 24 tiles, so the level is not won before the button is spent.
    std::vector<TileAt> tiles;
    for (std::int32_t y = 0; y < 8; ++y)
        for (std::int32_t row : {0, 1, 2})
            tiles.push_back({1, row, y, y + 1});
    fill(tiles);
    auto& button = boosterButton<game::ButtonMatch3Script>("ButtonMatch3Script");
    engine.frame(test::frameSeconds);
    std::int32_t animal = 0;
    pressUntilSpent(
            button, [&] { tap(1, 0, animal++); },
            [&] {
                // Read after the tap, which does not lower the count by itself: tiles are
                // subtracted only when three match, so the first use goes from 24 to 21.
                const std::int32_t left = MatrixStatic::amountUnit;
                sounds();
                button.clickButtonMatch3();
                EXPECT_EQ(sounds(), (std::vector<std::string>{"match", "hint"}));
                return MatrixStatic::amountUnit == left - 3;
            });
}

TEST_F(Boosters, TheFifthShuffleLeavesTheButtonAtZeroGreyedAndInert) {
    fill(boosterBoard);
    auto& button = boosterButton<game::ButtonRefreshScript>("ButtonRefreshScript");
    engine.frame(test::frameSeconds);
    // An accepted shuffle leaves taps refused, and no controller runs here to allow them again.
    // Without this reset the second press would be turned down.
    pressUntilSpent(
            button, [] { GameStatic::isClickable = true; },
            [&] {
                sounds();
                const bool done = button.clickButtonRefresh();
                EXPECT_EQ(sounds(), (std::vector<std::string>{"refresh"}));
                EXPECT_FALSE(GameStatic::isClickable) << "until the controller's slide back ends";
                return done;
            });
}

TEST_F(Boosters, ABoosterPressWhileTapsAreRefusedCostsNothing) {
    fill(boosterBoard);
    auto& match = boosterButton<game::ButtonMatch3Script>("ButtonMatch3Script");
    auto& refresh = boosterButton<game::ButtonRefreshScript>("ButtonRefreshScript");
    engine.frame(test::frameSeconds);
    tap(5, 0, 0);
    // The first shuffle is accepted, costs one use and leaves taps refused, which is the state
    // both presses below are tested in.
    ASSERT_TRUE(refresh.clickButtonRefresh());
    sounds();
    const std::vector<std::int32_t> waiting = queue();
    EXPECT_FALSE(refresh.clickButtonRefresh()) << "a shuffle is still running";
    match.clickButtonMatch3();
    // Only the accepted shuffle was paid for, so the count is 4 of 5 however often the button is
    // pressed in between.
    EXPECT_EQ(refresh.amountValue, GameStatic::plusSupport - 1);
    EXPECT_EQ(match.amountValue, GameStatic::plusSupport);
    EXPECT_EQ(queue(), waiting);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Boosters, AShuffleMovesOnlyAnimalsAndKeepsEveryCellItsTileAndLook) {
    std::vector<TileAt> tiles;
    // Thirty tiles on distinct cells, five to a layer, with animals 1 to 4. For example i = 5
    // gives layer 5, row 0, column 1 and animal 2, which is the tile tapped below to have one in
    // the queue and one emptied cell.
    for (std::int32_t i = 0; i < 30; ++i)
        tiles.push_back({i % 6, i / 6, i % 5 + 1, i % 4 + 1});
    fill(tiles);
    tap(5, 0, 1);
    // What belongs to the cell and not to the animal: whether it can be tapped and how it is
    // tinted. Both must be the same after the shuffle.
    struct Look {
        bool free;
        engine::Color tint;
    };
    std::map<std::tuple<int, int, int>, Look> looks;
    std::map<std::int32_t, int> animals;
    for (const TileAt& t : tiles)
        if (valueAt(t.matrix, t.x, t.y) > 0) {
            looks[{t.matrix, t.x, t.y}] = {isFree(t.matrix, t.x, t.y),
                                           unit(t.matrix, t.x, t.y).spriteAnimal->color};
            ++animals[valueAt(t.matrix, t.x, t.y)];
        }
    const std::vector<std::int32_t> waiting = queue();
    int moved = 0;

    MatrixStatic::supportRefresh();

    std::map<std::int32_t, int> animalsAfter;
    for (const TileAt& t : tiles) {
        const std::int32_t value = valueAt(t.matrix, t.x, t.y);
        auto look = looks.find({t.matrix, t.x, t.y});
        // Occupied cells stay occupied and the emptied one stays empty. The check has to stop the
        // test, because `look` is dereferenced below for each cell that holds a tile.
        ASSERT_EQ(value > 0, look != looks.end());
        if (value == 0)
            continue;
        ++animalsAfter[value];
        moved += value != t.value;
        EXPECT_EQ(isFree(t.matrix, t.x, t.y), look->second.free);
        EXPECT_EQ(unit(t.matrix, t.x, t.y).spriteAnimal->color, look->second.tint);
        EXPECT_EQ(unit(t.matrix, t.x, t.y).getSpriteAnimal()->path, test::animalSprite(value)->path)
                << "the picture follows the animal";
    }
    // The count of each animal is unchanged, so tiles are only exchanged between cells and no
    // group of three is broken up or invented.
    EXPECT_EQ(animalsAfter, animals);
    EXPECT_EQ(queue(), waiting);
    // A shuffle that did nothing would pass all the checks above, so at least one cell must show
    // another animal than it was filled with.
    EXPECT_GT(moved, 0);
}

}  // namespace
