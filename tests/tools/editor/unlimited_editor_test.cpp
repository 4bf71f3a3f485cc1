// The Unlimited level editor through its real scene: the same cell buttons report to its own
// controller, both layers stay on view, and its save writes the next piece file.
#include "game/board/levels/LevelFile.h"
#include "tests/tools/editor/EditorScene.h"

namespace {

using Names = std::vector<std::string>;
using UnlimitedEditor = test::EditorScene;

TEST_F(UnlimitedEditor, ThreeAndThreeCellsSaveASixTilePieceWithAscendingLists) {
    // Fifty existing pieces make 51 the next number.
    for (int f = 1; f <= 50; ++f)
        writeUnlimited(f, *game::LevelFile::parseUnlimited(
                                  R"({"lengthUnit":3,"matrix0_99":[0,1,2],"matrix1_88":[]})"));
    open("MakeLevelUnlimited");
    EXPECT_EQ(label("textLevel"), "Level 51");
    EXPECT_TRUE(shown("panelMatrix0"));
    EXPECT_TRUE(shown("panelMatrix1"));
    // The cells are drawn out of order, 8, 7, 6 and 63, 0, 9, so the ascending lists in the file
    // cannot come from the order of drawing. Three cells on each layer give 6, a multiple of
    // three, which lets the save through.
    const nlohmann::json dump =
            after("drag cell_0_8 cell_0_7 cell_0_6\n"
                  "drag cell_1_63 cell_1_0 cell_1_9\n"
                  "tap saveData");
    EXPECT_EQ(dump["labels"]["textCountUnit"], "Amount unit : 6");
    // This scene spells the label textTrueFalse, while the Classic one has textTruefalse; the
    // lookup needs the exact name.
    EXPECT_EQ(dump["labels"]["textTrueFalse"], "true");
    EXPECT_EQ(dump["labels"]["textSaveResult"], "Save level 51");
    EXPECT_EQ(levelFile("LevelUnlimited", 51),
              R"({"lengthUnit":6,"matrix0_99":[6,7,8],"matrix1_88":[0,9,63]})");
    // The game's own reader must accept the file, not just the text comparison.
    EXPECT_TRUE(game::LevelFile::readUnlimited(51));
    EXPECT_FALSE(hasLevelFile("LevelClassic", 1));
}

// One tap on cell 40 must arrive in the Unlimited controller's matrix and count. The label reads
// false because 1 is not a multiple of three.
TEST_F(UnlimitedEditor, ItsButtonsReportToItsOwnControllerNeverAClassicOne) {
    open("MakeLevelUnlimited");
    steps("tap cell_0_40\n");
    auto* cell = named("cell_0_40")->get<game::editor::TestClassic_Button>();
    EXPECT_FALSE(cell->isClassic);
    EXPECT_FALSE(cell->classicScript);
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_TRUE(cell->unlimitedScript);
    EXPECT_EQ(cell->unlimitedScript->unlimitedSpec.matrix0_99[40], 1);
    EXPECT_EQ(cell->unlimitedScript->countUnit, 1);
    EXPECT_EQ(label("textTrueFalse"), "false");
}

// Two cells are refused with the same log line as in the Classic editor, and no file is left
// behind.
TEST_F(UnlimitedEditor, ACountNotInThreesRefusesTheSave) {
    open("MakeLevelUnlimited");
    steps("drag cell_0_0 cell_0_1\ntap saveData\n");
    EXPECT_EQ(logged(), (Names{"Unit equal 333333333333"}));
    EXPECT_FALSE(hasLevelFile("LevelUnlimited", 1));
}

}  // namespace
