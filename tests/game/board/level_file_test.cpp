// Reading the level files: valid text gives the lists exactly as stored; anything that could not be
// played to its end reads as unreadable, so the caller sends the player home.
#include <gtest/gtest.h>

#include "game/board/levels/LevelFile.h"
#include "platform/resources.h"
#include "tests/TableNames.h"
#include "tests/game/board/BoardKit.h"

namespace {

using game::ClassicSpec;
using game::LevelFile;

TEST(LevelFile, LevelTextReadsIntoOccupiedCellListsAsStored) {
    std::optional<ClassicSpec> spec = LevelFile::parseClassic(
            R"({"lengthUnit":3,"matrix0_99":[0,1,2],"matrix1_88":[],"matrix2_99":[],"matrix3_88":[],)"
            R"("matrix4_99":[],"matrix5_88":[]})");
    // Stops the test when nothing was read, since the lines below dereference the optional.
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->lengthUnit, 3);
    EXPECT_EQ(spec->matrix0_99, (std::vector<std::int32_t>{0, 1, 2}));
    for (std::int32_t k = 1; k < ClassicSpec::layerCount; ++k)
        EXPECT_TRUE(spec->layer(k).empty());
}

// Reads the packaged files themselves, so editing level 1 or piece 1 means editing these lists.
// The 7 and 2 cells of the first two layers already make up the count of 9, which leaves the upper
// layers empty.
TEST(LevelFile, LevelFileOneOfTheResourcesHoldsOccupiedCellLists) {
    // The folder is a setting of the engine, so each test that reads files sets it itself and does
    // not depend on which test ran before.
    engine::setResourcesFolder(test::resourcesFolder);
    std::optional<ClassicSpec> spec = LevelFile::readClassic(1);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->lengthUnit, 9);
    EXPECT_EQ(spec->matrix0_99, (std::vector<std::int32_t>{0, 30, 31, 32, 39, 40, 41}));
    EXPECT_EQ(spec->matrix1_88, (std::vector<std::int32_t>{27, 28}));
    EXPECT_TRUE(spec->matrix5_88.empty());
    std::optional<game::UnlimitedSpec> piece = LevelFile::readUnlimited(1);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->lengthUnit, 9);
    EXPECT_EQ(piece->matrix1_88, (std::vector<std::int32_t>{27, 28, 35}));
}

// A number without a file gives an empty optional, the same answer as a damaged file, so callers
// have one case to handle.
TEST(LevelFile, AMissingFileIsUnreadable) {
    engine::setResourcesFolder(test::resourcesFolder);
    EXPECT_FALSE(LevelFile::readClassic(200));
    EXPECT_FALSE(LevelFile::readUnlimited(50));
}

TEST(LevelFile, MembersTheRecordDoesNotKnowAreIgnored) {
    EXPECT_TRUE(LevelFile::parseClassic(
            R"({"lengthUnit":3,"matrix0_99":[0,1,2],"matrix1_88":[],"matrix2_99":[],"matrix3_88":[],)"
            R"("matrix4_99":[],"matrix5_88":[],"author":"editor"})"));
}

// The text is an owning string because most rows are put together at run time by `withLayer0`; a
// plain pointer would be left dangling.
struct BadLevel {
    const char* why;
    std::string text;
};

// A level whose count and layer 0 are given and whose other five layers are empty.
std::string withLayer0(const std::string& lengthUnitAndLayer0) {
    // The argument is pasted in as raw JSON members without braces, so a row can pass a wrong type
    // or a wrong count as easily as a valid one.
    return "{" + lengthUnitAndLayer0 +
           R"(,"matrix1_88":[],"matrix2_99":[],"matrix3_88":[],"matrix4_99":[],"matrix5_88":[]})";
}

std::ostream& operator<<(std::ostream& out, const BadLevel& c) {
    return out << c.why;
}

// Three tiles in the editors' drawing form: 81 flags.
std::string perCellFlags() {
    std::string flags = R"("lengthUnit":3,"matrix0_99":[1,1,1)";
    // The three ones are already written, so 78 zeros follow and the list has 81 entries. Read as
    // cell numbers it repeats itself and does not match the count of 3.
    for (int cell = 3; cell < 81; ++cell)
        flags += ",0";
    return flags + "]";
}

class UnreadableLevel : public testing::TestWithParam<BadLevel> {};

TEST_P(UnreadableLevel, ALevelThatCouldNotBePlayedToItsEndIsUnreadable) {
    EXPECT_FALSE(LevelFile::parseClassic(GetParam().text));
}

// Rows about counts and cells keep the other rules intact, so that the named fault is what gets
// the text refused. Four cells with a count of 4 agree with each other and fail only the multiple
// of 3; a count of 0 passes that rule and the sum, and fails because there is nothing to play.
// Cells run from 0 to 80 on a 9 x 9 layer and from 0 to 63 on an 8 x 8 one, in strictly rising
// order.
INSTANTIATE_TEST_SUITE_P(
        LevelFile, UnreadableLevel,
        testing::Values(
                BadLevel{"not JSON", R"({"lengthUnit":3,"matrix0_99":[0,1,2)"},
                BadLevel{"not an object", "[3,[0,1,2]]"}, BadLevel{"empty text", ""},
                BadLevel{"a missing member",
                         R"({"lengthUnit":3,"matrix0_99":[0,1,2],"matrix1_88":[],"matrix2_99":[]})"},
                BadLevel{"a member of the wrong type",
                         withLayer0(R"("lengthUnit":"3","matrix0_99":[0,1,2])")},
                BadLevel{"a list of the wrong type", withLayer0(R"("lengthUnit":3,"matrix0_99":[0,1,2.5])")},
                BadLevel{"a count that is not the sum of the lists",
                         withLayer0(R"("lengthUnit":6,"matrix0_99":[0,1,2])")},
                BadLevel{"a count that is not a multiple of 3",
                         withLayer0(R"("lengthUnit":4,"matrix0_99":[0,1,2,3])")},
                BadLevel{"no tiles at all", withLayer0(R"("lengthUnit":0,"matrix0_99":[])")},
                BadLevel{"a list out of order", withLayer0(R"("lengthUnit":3,"matrix0_99":[0,2,1])")},
                BadLevel{"a cell listed twice", withLayer0(R"("lengthUnit":3,"matrix0_99":[0,1,1])")},
                BadLevel{"a cell below the layer", withLayer0(R"("lengthUnit":3,"matrix0_99":[-1,1,2])")},
                BadLevel{"a cell beyond a 9 x 9 layer",
                         withLayer0(R"("lengthUnit":3,"matrix0_99":[0,1,81])")},
                BadLevel{"a cell beyond an 8 x 8 layer",
                         R"({"lengthUnit":3,"matrix0_99":[],"matrix1_88":[0,1,64],"matrix2_99":[],)"
                         R"("matrix3_88":[],"matrix4_99":[],"matrix5_88":[]})"},
                BadLevel{"per-cell flags instead of a list", withLayer0(perCellFlags())}),
        test::rowName);

// A piece is one part of a stacked level, so unlike the table above this one also has rows that
// must be accepted.
struct PieceCase {
    const char* why;
    const char* text;
    bool readable;
};

std::ostream& operator<<(std::ostream& out, const PieceCase& c) {
    return out << c.why;
}

class PieceFile : public testing::TestWithParam<PieceCase> {};

TEST_P(PieceFile, APieceIsReadableOnlyWhenItsListsAndCountHold) {
    EXPECT_EQ(LevelFile::parseUnlimited(GetParam().text).has_value(), GetParam().readable);
}

// The valid row uses cell 63, the last of an 8 x 8 layer, and its 2 + 1 cells match the count; 64
// is the first cell outside. A piece without tiles is readable although a whole level without
// tiles is not, which is why the stacked result needs its own check.
INSTANTIATE_TEST_SUITE_P(
        LevelFile, PieceFile,
        testing::Values(
                PieceCase{"valid", R"({"lengthUnit":3,"matrix0_99":[0,1],"matrix1_88":[63]})", true},
                PieceCase{"without tiles", R"({"lengthUnit":0,"matrix0_99":[],"matrix1_88":[]})", true},
                PieceCase{"a missing layer", R"({"lengthUnit":3,"matrix0_99":[0,1,2]})", false},
                PieceCase{"a wrong count", R"({"lengthUnit":6,"matrix0_99":[0,1],"matrix1_88":[63]})", false},
                PieceCase{"a cell beyond its 8 x 8 layer",
                          R"({"lengthUnit":3,"matrix0_99":[0,1],"matrix1_88":[64]})", false},
                PieceCase{"out of order", R"({"lengthUnit":3,"matrix0_99":[1,0],"matrix1_88":[5]})", false},
                PieceCase{"not an object", R"("piece")", false}),
        test::rowName);

TEST(LevelFile, ThreeEmptyPiecesStackIntoALevelThatIsNotPlayable) {
    ClassicSpec stacked;
    // A new record holds a zero for every cell, which is not an occupied-cell list, so each layer
    // is emptied first.
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        stacked.layer(k).clear();
    EXPECT_FALSE(LevelFile::isPlayable(stacked));
    // Three cells on a single layer are enough to be playable, provided the count is raised along
    // with the list.
    stacked.matrix4_99 = {0, 1, 2};
    stacked.lengthUnit = 3;
    EXPECT_TRUE(LevelFile::isPlayable(stacked));
}

}  // namespace
