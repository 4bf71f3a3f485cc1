// The table of board modes: every row found by its mode and by its name and no two rows alike in
// what tells them apart, where a board opens, what a win records, and each counted row's button on
// the home screen.
#include <set>
#include <string>

#include "game/board/modes/BoardMode.h"
#include "platform/json.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using game::BoardMode;
using game::TypeGame;

TEST(BoardModes, EveryRowIsFoundByItsModeAndByItsCommandLineName) {
    for (const BoardMode& mode : game::boardModes()) {
        EXPECT_EQ(game::boardMode(mode.type), &mode) << mode.name;
        EXPECT_EQ(game::boardModeNamed(game::commandLineName(mode)), &mode) << mode.name;
        EXPECT_EQ(game::boardModeName(mode.type), mode.name);
    }
}

TEST(BoardModes, NoModeChosenAndNamesOfNoRowFindNothing) {
    EXPECT_EQ(game::boardMode(TypeGame::None), nullptr);
    EXPECT_EQ(game::boardModeName(TypeGame::None), "None");
    for (const char* name : {"", "chess", "Classic", "hard", "endless", "zumbla"})
        EXPECT_EQ(game::boardModeNamed(name), nullptr) << name;
}

// A row copied to start a new one and left half changed would open, save or name another mode's.
TEST(BoardModes, NoTwoRowsShareAModeANameOrASavedCounter) {
    std::set<TypeGame> types;
    std::set<std::string> names;
    game::DataSpec saved;
    std::set<const std::int32_t*> counters;
    for (const BoardMode& mode : game::boardModes()) {
        EXPECT_TRUE(types.insert(mode.type).second) << mode.name;
        EXPECT_TRUE(names.insert(game::commandLineName(mode)).second) << mode.name;
        if (mode.counter) {
            EXPECT_TRUE(counters.insert(&(saved.*mode.counter)).second) << mode.name;
        }
    }
}

// A row without a counter opens where its own current level says, and needs one.
TEST(BoardModes, EveryRowOpensAtItsCounterOrHasACurrentLevelOfItsOwn) {
    for (const BoardMode& mode : game::boardModes())
        EXPECT_NE(mode.counter == nullptr, mode.currentLevel == nullptr) << mode.name;
}

struct WinRecordCase {
    const char* name;
    std::int32_t counter;  // the mode's saved counter when the level is won
    std::int32_t level;    // the level on screen
    std::int32_t after;
};

std::ostream& operator<<(std::ostream& out, const WinRecordCase& c) {
    return out << c.name;
}

class WinRecord : public testing::TestWithParam<WinRecordCase> {};

TEST_P(WinRecord, AWinMovesOnlyItsModesCounterAndNeverBack) {
    for (const BoardMode& mode : game::boardModes()) {
        if (!mode.counter)
            continue;
        game::DataSpec saved;
        saved.*mode.counter = GetParam().counter;
        mode.recordWin(saved, GetParam().level);
        game::DataSpec expected;
        expected.*mode.counter = GetParam().after;
        EXPECT_EQ(engine::json::write(saved), engine::json::write(expected)) << mode.name;
    }
}

TEST_P(WinRecord, AWinOfAModeWithoutACounterSavesNoProgress) {
    const BoardMode& daily = *game::boardMode(TypeGame::Daily);
    game::DataSpec saved;
    saved.levelClassic = GetParam().counter;
    daily.recordWin(saved, GetParam().level);
    game::DataSpec expected;
    expected.levelClassic = GetParam().counter;
    EXPECT_EQ(engine::json::write(saved), engine::json::write(expected));
}

INSTANTIATE_TEST_SUITE_P(Wins, WinRecord,
                         testing::Values(WinRecordCase{"TheSavedLevel", 7, 7, 8},
                                         WinRecordCase{"ALevelBelowTheSavedOne", 12, 7, 12}),
                         test::rowName);

bool showsTitle(const engine::Object& button, const std::string& title) {
    for (const engine::Object* child : button.children())
        if (const engine::Text* text = child->get<engine::Text>(); text && text->text == title)
            return true;
    return false;
}

// Autoplay opens a mode played level by level by its home button, so the two must not drift apart.
// The daily deal's button opens its screen first (tests/game/select).
using HomeModeButtons = test::ClassicScene;

TEST_F(HomeModeButtons, EveryRowsHomeButtonShowsItsTitleAndOpensTheBoardInItsMode) {
    writeClassic(1, test::Layers{test::firstCells(36)});
    game::UnlimitedSpec piece;
    piece.lengthUnit = 3;
    piece.matrix0_99 = {39, 40, 41};
    piece.matrix1_88.clear();
    for (std::int32_t number = 1; number <= game::GameStatic::amountLevel_Unlimited_Designed; ++number)
        writeUnlimited(number, piece);
    for (const BoardMode& mode : game::boardModes()) {
        if (!mode.counter)
            continue;
        const engine::Object* button = named(game::homeButton(mode));
        ASSERT_NE(button, nullptr) << mode.name;
        EXPECT_TRUE(showsTitle(*button, mode.title)) << mode.name;
        tap(game::homeButton(mode));
        runFor(1);
        EXPECT_EQ(engine::activeScene(), "GameClassic") << mode.name;
        EXPECT_EQ(game::GameStatic::typeGame, mode.type);
        tap("clickButtonPause");
        tap("OpenHome");
        runFrames(2);
    }
}

}  // namespace
