// The board scene builds the level the mode and the saved level call for: which file, turned or not,
// which pictures and labels, animals in threes, and the entry slide of the layers that hold tiles.
#include <algorithm>
#include <filesystem>
#include <map>

#include "game/board/modes/DailyDeal.h"
#include "game/board/modes/LevelSources.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using game::TypeGame;
using test::Layers;
using ClassicLevel = test::ClassicScene;

// File f holds three tiles in the top row of layer 0 and a fourth set of three whose place tells
// the files apart; no layout is the same after a quarter turn.
game::ClassicSpec fileNumbered(std::int32_t f) {
    // The remainder runs from 0 to 69, so the marker stays between 9 and 78: clear of cells 0 to
    // 2, and with marker + 2 at most 80, the last cell of a 9 by 9 layer. File 1 gets 10 and file
    // 200 gets 69. Two files whose numbers differ by a multiple of 70 would get the same layout.
    const std::int32_t marker = 9 + f % 70;
    return test::levelOf({{0, 1, 2, marker, marker + 1, marker + 2}});
}

// One level with the file it must open and whether that file's layout is turned. The rows sit at
// the ends of passes of 200 levels: 200 closes the unturned first pass, 201 to 400 replay files 1
// to 200 turned, and 401 starts unturned again at file 1.
struct LevelCase {
    std::int32_t level;
    std::int32_t file;
    bool turned;
};

std::ostream& operator<<(std::ostream& out, const LevelCase& c) {
    return out << "level " << c.level;
}

class ClassicLevelFiles : public test::ClassicScene, public testing::WithParamInterface<LevelCase> {};

TEST_P(ClassicLevelFiles, EveryOtherPassPlaysTheFileTurnedAQuarterTurn) {
    // Only these two files are written, because every row of the table resolves to one of them.
    for (std::int32_t f : {1, 200})
        writeClassic(f, fileNumbered(f));
    play(TypeGame::Classic, GetParam().level);
    game::ClassicSpec expected = fileNumbered(GetParam().file);
    // The expected layout is turned in place by the game's own rotation, so this checks when a
    // level is turned, not the direction of the turn.
    if (GetParam().turned)
        expected.rotationMatrix();
    std::vector<std::string> names = test::tileNamesOf(expected);
    std::vector<std::string> board = boardTileNames();
    // Both lists are sorted because only the set of occupied cells matters here, not the order in
    // which tiles are created.
    std::sort(names.begin(), names.end());
    std::sort(board.begin(), board.end());
    EXPECT_EQ(board, names);
}

INSTANTIATE_TEST_SUITE_P(Passes, ClassicLevelFiles,
                         testing::Values(LevelCase{200, 200, false}, LevelCase{201, 1, true},
                                         LevelCase{400, 200, true}, LevelCase{401, 1, false}),
                         test::rowName);

// 2027-01-02, whose daily deal plays a designed file of its own.
constexpr std::int32_t dressedDay = 20820;

struct DressCase {
    TypeGame mode;
    std::int32_t level;
    // The expected text of the level label during play; `next` is the text that announces the
    // following level.
    const char* current;
    const char* next;
    const char* pictures;  // folder every tile's animal comes from
};

std::ostream& operator<<(std::ostream& out, const DressCase& c) {
    return out << game::boardModeName(c.mode) << " " << c.level;
}

class ClassicDress : public test::ClassicScene, public testing::WithParamInterface<DressCase> {};

TEST_P(ClassicDress, TheLabelsAndPicturesFollowTheModeAndLevel) {
    const Layers level{test::firstCells(36)};
    // Every file a row can open gets the same 36 tiles, twelve sets of three, so rows differ only
    // in mode and level. A new row needs its file number added here.
    for (std::int32_t f : {1, 7, 27, 28, game::designedFile(game::designedLevelOfDay(dressedDay))})
        writeClassic(f, level);
    // The Hard row builds its board from pieces, not from the files written above.
    writeSmallPieces();
    play(GetParam().mode, GetParam().level);
    EXPECT_EQ(label("textCurrentlevel"), GetParam().current);
    EXPECT_EQ(manager().textNextLevel->text, GetParam().next);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the path begins with the folder.
    for (const auto& tile : boardTiles())
        EXPECT_EQ(tile.unit->getSpriteAnimal()->path.rfind(GetParam().pictures, 0), 0u)
                << tile.name << " shows " << tile.unit->getSpriteAnimal()->path;
}

// Travel goes through 27 countries and then starts over: level 27 is the last, folder 26, and
// level 28 is back at folder 00, while the level number in the label keeps counting.
INSTANTIATE_TEST_SUITE_P(
        Modes, ClassicDress,
        testing::Values(DressCase{TypeGame::Classic, 7, "Easy - Level 7", "Next level 8", "Animal/"},
                        DressCase{TypeGame::Travel, 1, "Japan - Level 1", "Next level 2",
                                  "SpriteRoadMap/00_Japan/"},
                        DressCase{TypeGame::Travel, 27, "Ireland - Level 27", "Next level 28",
                                  "SpriteRoadMap/26_Ireland/"},
                        DressCase{TypeGame::Travel, 28, "Japan - Level 28", "Next level 29",
                                  "SpriteRoadMap/00_Japan/"},
                        DressCase{TypeGame::Unlimited, 3, "Hard - Level 3", "Next level 4", "Animal/"},
                        DressCase{TypeGame::Daily, dressedDay, "Daily - 2027-01-02", "Daily 2027-01-02 won",
                                  "Animal/"}),
        test::rowName);

// In the browser the country pictures come after the game starts; until then the folder is empty.
TEST_F(ClassicLevel, ATravelLevelOpenedBeforeItsCountryPicturesCameIsDressedWithTheAnimals) {
    std::filesystem::remove(resources() + "/SpriteRoadMap");
    // The folder is made again without content, so the level finds it present but without a single
    // picture.
    std::filesystem::create_directories(resources() + "/SpriteRoadMap");
    writeClassic(1, Layers{test::firstCells(36)});
    play(TypeGame::Travel, 1);
    EXPECT_EQ(label("textCurrentlevel"), "Japan - Level 1");
    // Without tiles the loop below would check nothing and the test would pass.
    ASSERT_FALSE(boardTiles().empty());
    for (const auto& tile : boardTiles()) {
        ASSERT_NE(tile.unit->getSpriteAnimal(), nullptr) << tile.name;
        EXPECT_EQ(tile.unit->getSpriteAnimal()->path.rfind("Animal/", 0), 0u) << tile.name;
    }
}

TEST_F(ClassicLevel, EveryAnimalIsDealtAMultipleOfThreeTimesAndTheFirstTileTakesTheFirstValue) {
    // 81 + 42 + 3 tiles make 126, or 42 sets of three, spread over a full layer, a partly filled
    // one and the top one, with empty layers between.
    writeClassic(4, Layers{test::firstCells(81), test::firstCells(42), {}, {}, {}, {0, 1, 2}});
    play(TypeGame::Classic, 4);
    const std::vector<std::int32_t>& dealt = manager().arrValue;
    ASSERT_EQ(dealt.size(), 126u);
    std::map<std::int32_t, int> counts;
    for (std::int32_t value : dealt)
        ++counts[value];
    for (const auto& [value, count] : counts)
        EXPECT_EQ(count % 3, 0) << "animal " << value << " comes " << count << " times";
    // Counting the tiles themselves shows that the dealt values all reached the board, none lost
    // or changed on the way.
    std::map<std::int32_t, int> onBoard;
    for (const auto& tile : boardTiles())
        ++onBoard[tile.value];
    EXPECT_EQ(onBoard, counts);
    // The first tile belongs to the top layer, although layer 0 holds tiles too, so the first
    // dealt value lands there.
    EXPECT_EQ(boardTiles().front().name, "5_0_0");
    EXPECT_EQ(boardTiles().front().value, dealt[0]);
}

TEST_F(ClassicLevel, ALayerWithoutTilesGetsNoChildrenAndAddsNoTimeToTheEntrySlide) {
    writeClassic(1, Layers{{}, {}, {}, {27, 28, 29}, {40, 41, 42}, {9, 10, 11}});
    // The scene is entered without waiting for the slide to end, since its timing is measured
    // below.
    enter(TypeGame::Classic, 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(named("panelMatrix" + std::to_string(k))->children().empty()) << k;
    // A layer with tiles gets a child for every cell, 8 by 8 or 9 by 9, though only three of them
    // hold a tile.
    EXPECT_EQ(named("panelMatrix3")->children().size(), 64u);
    EXPECT_EQ(named("panelMatrix4")->children().size(), 81u);
    EXPECT_EQ(named("panelMatrix5")->children().size(), 64u);
    // Takes away the sounds made so far, so that the list compared below holds only those of the
    // slide.
    sounds();

    // The two checks, at 0.25 s and 0.35 s, enclose the 0.3 s mark; time spent on the three empty
    // layers would push the moment past the second one.
    runFor(0.25f);
    EXPECT_FALSE(game::GameStatic::isClickable);
    runFor(0.1f);
    EXPECT_TRUE(game::GameStatic::isClickable) << "taps count 0.3 s after the slide began";
    // One sound for each layer that holds tiles: three, not six.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"moveFast", "moveFast", "moveFast"}));
    // Taps count before the layers have come to rest, so the slide gets time to finish before
    // positions are compared.
    runFor(0.3f);
    const engine::Vec3 centre = named("positionMatrixMoveTo3")->position();
    for (int k = 0; k < 6; ++k) {
        const std::string index = std::to_string(k);
        const engine::Vec3 at = named("panelMatrix" + index)->position();
        // Empty layers 0 to 2 must still be at their start, and layers 3 to 5 at their own
        // destination.
        const engine::Vec3 expected =
                named((k < 3 ? "positionMatrixStart" : "positionMatrixMoveTo") + index)->position();
        EXPECT_NEAR(at.x, expected.x, 1e-4) << k;
        EXPECT_NEAR(at.y, expected.y, 1e-4) << k;
    }
    // The loop compares each layer with its own marker only; this also ties layer 5 to the
    // horizontal place of layer 3.
    EXPECT_NEAR(named("panelMatrix5")->position().x, centre.x, 1e-4);
}

TEST_F(ClassicLevel, The8By8LayersSitHalfACellInFromThe9By9Layers) {
    writeClassic(1, Layers{{0, 1, 2}, {0, 1, 2}});
    play(TypeGame::Classic, 1);
    const engine::Vec3 lower = named("0_0_0")->position();
    const engine::Vec3 upper = named("1_0_0")->position();
    // Child 10 of a 9 by 9 layer is row 1, column 1 (9 + 1), the diagonal neighbour of cell 0. It
    // holds no tile, but its object exists and marks the cell's place. The upper layer's first
    // cell must lie midway between the two.
    const engine::Vec3 nextLower = named("panelMatrix0")->children()[10]->position();
    EXPECT_NEAR(upper.x, (lower.x + nextLower.x) / 2, 1e-4);
    EXPECT_NEAR(upper.y, (lower.y + nextLower.y) / 2, 1e-4);
}

TEST_F(ClassicLevel, AnUnlimitedLevelStacksThreePiecesReadFromTheirOwnFiles) {
    // Every piece file gets the same content, so the totals below hold whichever three pieces the
    // level picks.
    for (std::int32_t piece = 1; piece <= game::GameStatic::amountLevel_Unlimited_Designed; ++piece) {
        game::UnlimitedSpec spec;
        // The count covers both layers of the piece, three tiles in each.
        spec.lengthUnit = 6;
        spec.matrix0_99 = {40, 41, 42};
        spec.matrix1_88 = {0, 1, 2};
        writeUnlimited(piece, spec);
    }
    play(TypeGame::Unlimited, 1);
    // Three pieces of 6 tiles give 18, and each piece fills one 9 by 9 and one 8 by 8 layer, so
    // all six layers hold three.
    EXPECT_EQ(game::MatrixStatic::amountUnit, 18);
    EXPECT_EQ(game::MatrixStatic::lengthUnitsAllMatrix, (std::array<std::int32_t, 6>{3, 3, 3, 3, 3, 3}));
    EXPECT_GE(game::MatrixStatic::amountAnimalDifferent, 16);
}

}  // namespace
