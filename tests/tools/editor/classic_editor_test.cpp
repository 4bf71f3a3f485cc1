// The Classic level editor through its real scene: taps and drags on the cell buttons, the count
// labels, the layer buttons, and the level file its save writes, which the board then plays.
#include <algorithm>

#include "game/board/levels/LevelFile.h"
#include "tests/ScenarioFile.h"
#include "tests/tools/editor/EditorScene.h"

namespace {

using Names = std::vector<std::string>;
using ClassicEditor = test::EditorScene;

// The exact text of a save with no tiles. The two raw strings join without a line break, and the
// comparison is by text, so the order of the keys and the missing spaces count too: all six lists
// are written even when empty.
constexpr const char* emptyLevel =
        R"({"lengthUnit":0,"matrix0_99":[],"matrix1_88":[],"matrix2_99":[],"matrix3_88":[],)"
        R"("matrix4_99":[],"matrix5_88":[]})";

TEST_F(ClassicEditor, NothingDrawnSavesALevelWithoutTilesUnderTheNextNumber) {
    writeClassic(1, test::Layers{{0, 1, 2}});
    writeClassic(2, test::Layers{{0, 1, 2}});
    // The two files must be there before the editor opens, since the label checked next already
    // shows the number past them.
    open("MakeLevelClassic");
    EXPECT_EQ(label("textLevel"), "Level 3");
    const nlohmann::json dump = after("tap saveData");
    // No tiles at all is a count the save takes: 0 divides by three, so the file is written rather
    // than refused.
    EXPECT_EQ(levelFile("LevelClassic", 3), emptyLevel);
    EXPECT_EQ(dump["labels"]["textSaveResult"], "Save level 3");
    EXPECT_EQ(logged(), (Names{"Save level 3"}));
}

TEST_F(ClassicEditor, ACountNotInThreesRefusesTheSaveAndEmptyingACellMendsIt) {
    open("MakeLevelClassic");
    EXPECT_EQ(label("textCountUnit"), "Amount unit : 0");
    // The drag fills six cells and the tap a seventh. 7 leaves 1 over when divided by three, so
    // the save is refused.
    nlohmann::json dump =
            after("drag cell_0_0 cell_0_1 cell_0_2 cell_0_3 cell_0_4 cell_0_5\n"
                  "tap cell_0_40\n"
                  "tap saveData");
    EXPECT_EQ(dump["labels"]["textCountUnit"], "Amount unit : 7");
    EXPECT_EQ(dump["labels"]["textTruefalse"], "false");
    EXPECT_EQ(dump["labels"]["textSaveResult"], "Unit equal 333333333333");
    EXPECT_EQ(logged(), (Names{"Unit equal 333333333333"}));
    // Level 1 is the number a save would have taken here, so its absence shows that the refusal
    // comes before anything is written.
    EXPECT_FALSE(hasLevelFile("LevelClassic", 1));
    // A second tap on a filled cell empties it, 7 back to 6. The count and the "true" follow at
    // once, without another save.
    dump = after("tap cell_0_40");
    EXPECT_EQ(dump["labels"]["textCountUnit"], "Amount unit : 6");
    EXPECT_EQ(dump["labels"]["textTruefalse"], "true");
    EXPECT_EQ(dump["editor"]["filledCells"].size(), 6u);
}

TEST_F(ClassicEditor, APressOnThePanelStartsDrawingWithoutToggling) {
    open("MakeLevelClassic");
    // The layer label stands on the drawing area, between no cells.
    steps("drag textNumberMatrix cell_0_3 cell_0_4 cell_0_5\n");
    // Three cells for a drag over four names: the label the press landed on adds nothing, and the
    // first cell is filled by being entered.
    EXPECT_EQ(filledCells(), (Names{"cell_0_3", "cell_0_4", "cell_0_5"}));
    EXPECT_EQ(label("textCountUnit"), "Amount unit : 3");
    // One "true" and one "false" for the whole drag, so the cells entered between them log
    // nothing. Drags that start on a cell, as in the tests that save, leave no such lines.
    EXPECT_EQ(logged(), (Names{"true", "false"}));
}

TEST_F(ClassicEditor, TheKeysToggleTheCellTheRingIsOn) {
    open("MakeLevelClassic");
    // Which cell the ring lands on first is not fixed here. The test reads its name from the dump
    // and asks only that it is a cell of layer 0.
    const nlohmann::json shown = after("key Right");
    const std::string cell = shown["focus"];
    // With a start position of 0, rfind can match only at the very beginning, so the result 0
    // means that the name starts with "cell_0_".
    EXPECT_EQ(cell.rfind("cell_0_", 0), 0u) << cell;
    EXPECT_EQ(after("key Return")["editor"]["filledCells"], (Names{cell}));
    const std::string next = after("key Right")["focus"];
    // Had moving the ring toggled the new cell, space would have emptied it again and left 1 cell,
    // not 2. Space and Return toggle alike.
    EXPECT_EQ(after("key space")["editor"]["filledCells"].size(), 2u)
            << "a press of the keys draws no further";
    EXPECT_EQ(after("key Return")["editor"]["filledCells"], (Names{cell})) << next << " emptied again";
}

TEST_F(ClassicEditor, ADragTogglesEveryCellEnteredEvenTwice) {
    open("MakeLevelClassic");
    steps("tap cell_0_1\ntap cell_0_2\n");
    // The press empties cell 1, entering 2 empties it, 3 fills, entering 2 again fills it back.
    steps("drag cell_0_1 cell_0_2 cell_0_3 cell_0_2\n");
    // Cell 3 was filled before cell 2 was filled back, yet it is listed second: the names do not
    // come in the order of drawing.
    EXPECT_EQ(filledCells(), (Names{"cell_0_2", "cell_0_3"}));
    EXPECT_EQ(label("textCountUnit"), "Amount unit : 2");
    // The release ended drawing: moving over cells without a press toggles nothing.
    EXPECT_FALSE(game::editor::TestClassic_Button::canDraw);
}

TEST_F(ClassicEditor, TheLayerButtonsShowOneLayerOrAllStacked) {
    open("MakeLevelClassic");
    // Asks for each of the six panels in rising order, so one name means a single layer on show
    // and six names mean the whole stack.
    auto shownPanels = [this] {
        Names panels;
        for (int k = 0; k < 6; ++k)
            if (shown("panelMatrix" + std::to_string(k)))
                panels.push_back("panelMatrix" + std::to_string(k));
        return panels;
    };
    EXPECT_EQ(label("textNumberMatrix"), "matrix 0");
    EXPECT_EQ(shownPanels(), (Names{"panelMatrix0"}));
    steps("tap clickButtonShowMatrix3\n");
    EXPECT_EQ(label("textNumberMatrix"), "matrix 3");
    EXPECT_EQ(shownPanels(), (Names{"panelMatrix3"}));
    // Cell 40 of layer 0 goes out of sight with its panel, though nothing was done to the cell
    // itself.
    EXPECT_FALSE(shown("cell_0_40"));
    steps("tap clickButtonShowMatrixAll\n");
    // The label has no layer number to give when all are stacked, and shows -1 instead.
    EXPECT_EQ(label("textNumberMatrix"), "matrix -1");
    EXPECT_EQ(shownPanels().size(), 6u);
}

// The 8 × 8 layers sit half a cell in from the 9 × 9 ones, as on the board: cell 0 of layer 1
// between cells 0, 1, 9 and 10 of layer 0.
TEST_F(ClassicEditor, TheCellsStandWhereTheBoardPlacesThem) {
    open("MakeLevelClassic");
    steps("tap clickButtonShowMatrixAll\n");
    auto at = [this](const std::string& name) { return named(name)->position(); };
    const engine::Vec3 corner = at("cell_0_0");
    const engine::Vec3 right = at("cell_0_1");
    // A row of layer 0 holds nine cells, so cell 9 is the first of the second row, straight under
    // cell 0.
    const engine::Vec3 below = at("cell_0_9");
    EXPECT_FLOAT_EQ(at("cell_1_0").x, (corner.x + right.x) / 2);
    EXPECT_FLOAT_EQ(at("cell_1_0").y, (corner.y + below.y) / 2);
    // Layers 0 and 2 are both 9 × 9, so the same index stands in the same column. Cell 40 is the
    // middle one, 4 × 9 + 4.
    EXPECT_FLOAT_EQ(at("cell_0_40").x, at("cell_2_40").x);
    // Cell 8 ends the first row: level with the corner and to its right. Rows run downwards while
    // y grows upwards, hence the smaller y of the row below.
    EXPECT_FLOAT_EQ(at("cell_0_8").y, corner.y);
    EXPECT_GT(at("cell_0_8").x, corner.x);
    EXPECT_LT(below.y, corner.y);
}

// Drawing on after a save and saving again replaces this opening's file; the number stays.
TEST_F(ClassicEditor, ASecondSaveInOneOpeningReplacesTheFirst) {
    open("MakeLevelClassic");
    steps("drag cell_0_0 cell_0_1 cell_0_2\ntap saveData\n");
    EXPECT_EQ(label("textCountUnit"), "Amount unit : 3");
    // The press empties cell 1 and the four cells entered are filled: 3 - 1 + 4 = 6 tiles, again a
    // count in threes, so this save is taken too.
    steps("drag cell_0_1 cell_0_9 cell_0_10 cell_0_11 cell_0_12\ntap saveData\n");
    EXPECT_EQ(label("textLevel"), "Level 1");
    const auto saved = game::LevelFile::parseClassic(levelFile("LevelClassic", 1));
    ASSERT_TRUE(saved);
    // The list comes out in rising cell order, with the tiles of both drags in it.
    EXPECT_EQ(saved->matrix0_99, (std::vector<std::int32_t>{0, 2, 9, 10, 11, 12})) << "cell 1 emptied";
    EXPECT_FALSE(hasLevelFile("LevelClassic", 2));
}

TEST_F(ClassicEditor, AMissingLevelFolderLogsOneLineKeepsTheDrawingAndSavesOnceItIsThere) {
    std::filesystem::remove_all(resources() + "/LevelClassic");
    open("MakeLevelClassic");
    // Three cells pass the count rule, so the missing folder alone can stop this save.
    steps("drag cell_0_0 cell_0_1 cell_0_2\ntap saveData\n");
    const std::string file = resources() + "/LevelClassic/1.json";
    EXPECT_EQ(logged(), (Names{"Cannot write " + file + ": the folder is missing or not writable"}));
    EXPECT_EQ(filledCells(), (Names{"cell_0_0", "cell_0_1", "cell_0_2"}));
    // The folder comes back with its files: the save counts them again rather than write over level 1.
    std::filesystem::create_directories(resources() + "/LevelClassic");
    for (int f = 1; f <= 4; ++f)
        writeClassic(f, test::Layers{{3, 4, 5}});
    steps("tap saveData\n");
    // Levels 1 to 4 now exist, so the second try moves on to 5. Keeping the number from the
    // opening would have replaced one of them.
    EXPECT_EQ(label("textLevel"), "Level 5");
    // The line of the failed save is still in the log, so only the last one is looked at.
    EXPECT_EQ(logged().back(), "Save level 5");
    EXPECT_EQ(levelFile("LevelClassic", 1), engine::json::write(test::levelOf({{3, 4, 5}})));
    EXPECT_EQ(game::LevelFile::parseClassic(levelFile("LevelClassic", 5))->matrix0_99,
              (std::vector<std::int32_t>{0, 1, 2}));
}

// With the 200 designed levels there, the drawn level becomes 201, and the board plays it once the
// designed-level count takes it in.
TEST_F(ClassicEditor, TheNextLevelAfterTwoHundredIsSavedAndPlayed) {
    for (int f = 1; f <= 200; ++f)
        writeClassic(f, test::Layers{{0, 1, 2}});
    open("MakeLevelClassic");
    EXPECT_EQ(label("textLevel"), "Level 201");
    // One dump comes back for each step, and the last shows the editor after the whole scenario
    // has run.
    const nlohmann::json dump = steps(test::scenarioFile("editor_classic_level")).back();
    EXPECT_EQ(dump["labels"]["textSaveResult"], "Save level 201");
    // lengthUnit is the number of tiles over all layers: 13 in layer 0, 4 in layer 1 and 1 in
    // layer 2 make 18, a count in threes.
    EXPECT_EQ(
            levelFile("LevelClassic", 201),
            R"({"lengthUnit":18,"matrix0_99":[0,8,30,31,32,39,40,41,48,49,50,72,80],)"
            R"("matrix1_88":[27,28,35,36],"matrix2_99":[40],"matrix3_88":[],"matrix4_99":[],"matrix5_88":[]})");
    const auto saved = game::LevelFile::readClassic(201);
    ASSERT_TRUE(saved);

    // The count is a static that other tests share. It is raised only around play and put back
    // before the checks, so that a failing check cannot leave it at 201.
    const std::int32_t designed = game::GameStatic::amountLevelClassicDesigned;
    game::GameStatic::amountLevelClassicDesigned = 201;
    play(game::TypeGame::Classic, 201);
    game::GameStatic::amountLevelClassicDesigned = designed;
    Names board = boardTileNames();
    Names drawn = test::tileNamesOf(*saved);
    // Only which tiles there are matters, not the order in which the board and the file name them,
    // so both lists are sorted first.
    std::sort(board.begin(), board.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(board, drawn);
}

}  // namespace
