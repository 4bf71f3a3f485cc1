// The end of a board level in the scene: the win saves the mode's next level at once and shows its
// panel at once; the loss names the level, saves nothing and shows its panel 1.2 s later.
#include <set>

#include "game/board/scene/Classic_PanelWinLose.h"
#include "platform/tween.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/ClassicScene.h"
#include "tests/game/state/FirstRunSave.h"

namespace {

using game::TypeGame;
using test::Layers;

class ClassicEnding : public test::ClassicScene {
protected:
    // Levels that cannot be lost: three tiles of one animal, or three pieces of three stacked.
    void writeLevelsThatCannotBeLost(std::int32_t file) {
        // Classic and Travel both read this file; the pieces below serve Unlimited.
        writeClassic(file, Layers{{39, 40, 41}});
        // All the pieces get the same three cells, so the board is the same whichever of them a
        // level stacks.
        for (std::int32_t piece = 1; piece <= game::GameStatic::amountLevel_Unlimited_Designed; ++piece) {
            game::UnlimitedSpec spec;
            spec.lengthUnit = 3;
            spec.matrix0_99 = {39, 40, 41};
            // lengthUnit counts the cells of both layers, so with three listed in the first the
            // second must be empty.
            spec.matrix1_88.clear();
            writeUnlimited(piece, spec);
        }
    }

    // Free tiles, top first, until one is left.
    void tapAllButOne() {
        // Each pass asks for the board anew, because a tap removes a tile and can free those under
        // it. The inner loop stops after one tap, as its list is then out of date. Some tile has
        // to be free on each pass for the loop to end.
        while (boardTiles().size() > 1)
            for (const auto& tile : boardTiles())
                if (tile.free) {
                    tap(tile.name);
                    break;
                }
    }

    // Seven free tiles of seven different animals: the queue fills without a match.
    void tapSevenDifferentAnimals() {
        std::set<std::int32_t> taken;
        for (const auto& tile : boardTiles())
            if (tile.free && taken.size() < 7 && taken.insert(tile.value).second)
                tap(tile.name);
        // Fewer than seven animals within reach would leave the queue short and the loss would
        // never come. A fatal check ends only this helper, not the test that called it.
        ASSERT_EQ(taken.size(), 7u);
    }

    // The members of the data file as the first run wrote it, before any level was played.
    static nlohmann::json freshSave() { return test::membersOf(test::defaultData); }

    // Looked up on each call, so a test that plays several levels gets the one in the current
    // scene.
    game::Classic_PanelWinLose& presenter() {
        return *named("Classic_PanelWinLose")->get<game::Classic_PanelWinLose>();
    }
};

struct WinCase {
    TypeGame mode;
    std::int32_t level;
    const char* savedLevel;  // the member of the mode's level in the data file
    std::int32_t next;
};

std::ostream& operator<<(std::ostream& out, const WinCase& c) {
    return out << game::boardModeName(c.mode) << " " << c.level;
}

class ClassicWin : public ClassicEnding, public testing::WithParamInterface<WinCase> {};

TEST_P(ClassicWin, AWinSavesTheModesNextLevelAndNothingElseInTheFrameItIsSeen) {
    writeLevelsThatCannotBeLost(GetParam().level);
    play(GetParam().mode, GetParam().level);
    // Starting a level must not write to the file by itself, otherwise the comparison after the
    // win could not tell what the win wrote.
    ASSERT_TRUE(test::holdsMembers(savedData(), freshSave()));
    // The expected save is the present one with a single member replaced, so a win that touched
    // any of the others would fail.
    nlohmann::json won = test::membersOf(savedData());
    won[GetParam().savedLevel] = GetParam().next;
    tapAllButOne();
    // Discards what the earlier taps played; the list read below then belongs to the winning tap.
    sounds();
    // The one tile left completes the last match. No time is run between this tap and the checks
    // below, which is what holds the win to its own frame.
    tap(boardTiles()[0].name);

    EXPECT_TRUE(test::holdsMembers(savedData(), won));
    EXPECT_TRUE(shown("panelWin")) << "the win panel shows at once";
    EXPECT_FALSE(shown("panelTop") || shown("panelQueue") || shown("panelBottom"));
    EXPECT_EQ(named("prefabWinPosition")->children().size(), 1u) << "one decoration per win";
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "win"), played.end());
    EXPECT_FALSE(engine::audio::musicState()->playing);
    EXPECT_EQ(engine::screenSleep(), engine::ScreenSleep::SystemSetting);

    // By now the card must have reached the centre and the presenter must have switched itself
    // off. The save is read once more at the end to show that nothing was written late.
    runFor(1.25f);
    const engine::Vec3 card = named("panelWinMovement")->position();
    const engine::Vec3 centre = named("panelPositionCenter")->position();
    EXPECT_NEAR(card.x, centre.x, 1e-3);
    EXPECT_NEAR(card.y, centre.y, 1e-3);
    EXPECT_FALSE(presenter().enabled());
    EXPECT_TRUE(test::holdsMembers(savedData(), won));
}

// The level differs from row to row, and each row names its own member, so a win counted for the
// wrong mode shows.
INSTANTIATE_TEST_SUITE_P(Modes, ClassicWin,
                         testing::Values(WinCase{TypeGame::Classic, 7, "levelClassic", 8},
                                         WinCase{TypeGame::Travel, 12, "levelTravel", 13},
                                         WinCase{TypeGame::Unlimited, 5, "levelUnlimited", 6}),
                         test::rowName);

TEST_F(ClassicEnding, ALossAtTravel12NamesTheLevelSavesNothingAndShowsItsPanelAfterOnePointTwoSeconds) {
    // Travel has no files of its own: its level 12 is read from Classic file 12.
    writeClassic(12, Layers{test::firstCells(36)});
    play(TypeGame::Travel, 12);
    tapSevenDifferentAnimals();
    EXPECT_EQ(presenter().textFailed->text, "Level 12 failed");
    EXPECT_TRUE(test::holdsMembers(savedData(), freshSave()));
    EXPECT_TRUE(shown("panelQueue")) << "the full queue stays in view";
    EXPECT_FALSE(shown("panelTop") || shown("panelBottom"));
    EXPECT_FALSE(shown("panelLose"));
    // Reading the sounds also empties the list, so the silence checked at 1.1 s and the single
    // "gameOver" after it cover only what came later.
    std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "drop"), played.end());

    runFor(1.1f);
    EXPECT_FALSE(shown("panelLose"));
    EXPECT_TRUE(sounds().empty());
    // 1.1 and 0.15 make 1.25 s, so the two readings lie on either side of the 1.2 s delay.
    runFor(0.15f);
    EXPECT_TRUE(shown("panelLose"));
    EXPECT_EQ(sounds(), std::vector<std::string>{"gameOver"});
    EXPECT_FALSE(presenter().enabled());
    EXPECT_TRUE(test::holdsMembers(savedData(), freshSave()));
    EXPECT_EQ(game::GameStatic::dataSpec->levelTravel, 12);
}

// The largest level a save can hold plays file 47 and, won, stays the largest instead of wrapping
// round to a negative level.
TEST_F(ClassicEnding, AtTheLargestLevelTheLabelsAndTheWinKeepTheLevelInsteadOfWrapping) {
    constexpr std::int32_t largest = 2147483647;
    writeLevelsThatCannotBeLost(largest % game::GameStatic::amountLevelClassicDesigned);
    for (TypeGame mode : {TypeGame::Classic, TypeGame::Travel, TypeGame::Unlimited}) {
        play(mode, largest);
        tapAllButOne();
        tap(boardTiles()[0].name);
        EXPECT_EQ(label("textNextLevel"), "Next level 2147483647");
        // boardMode gives a pointer to the member that holds the mode's level, so one line checks
        // a different counter on each round.
        EXPECT_EQ((*game::GameStatic::dataSpec).*game::boardMode(mode)->counter, largest);
    }
    // The three wins share one file, so it must end with all three levels at the largest value and
    // the other members as the first run left them.
    nlohmann::json largestEverywhere = freshSave();
    for (const char* level : {"levelUnlimited", "levelClassic", "levelTravel"})
        largestEverywhere[level] = largest;
    EXPECT_TRUE(test::holdsMembers(savedData(), largestEverywhere));
}

TEST_F(ClassicEnding, AWinRaisedWhileThePausePanelIsUpStillPlaysTheWin) {
    writeLevelsThatCannotBeLost(1);
    play(TypeGame::Classic, 1);
    tap("clickButtonPause");
    // Set by hand because the board is hidden during a pause and no tap could bring the win about.
    game::GameStatic::isWin = true;
    runFrames(1);
    EXPECT_TRUE(shown("panelWin"));
    EXPECT_EQ(game::GameStatic::dataSpec->levelClassic, 2);
}

struct StarsCase {
    int shuffles;
    int earned;
};
std::ostream& operator<<(std::ostream& out, const StarsCase& row) {
    return out << row.shuffles << " shuffles";
}

class ClassicWinStars : public ClassicEnding, public testing::WithParamInterface<StarsCase> {};

TEST_P(ClassicWinStars, TheWinCardsStarsCountTheBoosterPresses) {
    writeLevelsThatCannotBeLost(3);
    play(TypeGame::Classic, 3);
    for (int press = 0; press < GetParam().shuffles; ++press) {
        tap("ButtonRefreshScript");
        // Lets the slide finish, so that the next press, or the first tile tap, is accepted.
        runFor(1);
    }
    tapAllButOne();
    tap(boardTiles()[0].name);
    runFor(1.25f);
    int earned = 0;
    for (const char* star : {"starLeft", "starMiddle", "starRight"})
        earned += named(star)->get<engine::Image>()->color == engine::Color::white();
    EXPECT_EQ(earned, GetParam().earned);
    EXPECT_EQ(named("starMiddle")->get<engine::Image>()->color, engine::Color::white()) << "earned first";
}

// No shuffle keeps all three stars, one or two leave two, and three leave one, so the rows cover
// both sides of each step.
INSTANTIATE_TEST_SUITE_P(Presses, ClassicWinStars,
                         testing::Values(StarsCase{0, 3}, StarsCase{1, 2}, StarsCase{2, 2}, StarsCase{3, 1}),
                         test::rowName);

}  // namespace
