// The winding path as the Zumbla scene lays it: its 88 points, the piece of each cell, the start
// piece, and the slot grid's addressing and moves.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "tests/game/zumbla/ZumblaScene.h"

namespace {

using engine::Vec3;

// Compares each axis with a tolerance of 0.0001, enough for float rounding. Neighbouring path
// points are a whole unit apart, so two cells can't be taken for each other.
bool near(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

class ZumblaPath : public test::ZumblaScene {
protected:
    // The base setup registers "Blank" and starts the game, and open loads scenes, so the order is
    // fixed. The batch of 14 matters only to the last test, which needs tiles on the low indices
    // and none on 40 or 50.
    void SetUp() override {
        ZumblaScene::SetUp();
        open(14);
    }

    // The pictures of the path pieces standing at a position, "goStart" left out.
    std::vector<std::string> piecesAt(Vec3 at) const {
        // Returns every match and not just the first, so comparing with a list of one also proves
        // that no second piece lies on the cell.
        std::vector<std::string> pieces;
        for (engine::Object* piece : manager().pathParent->children()) {
            const auto* picture = piece->get<engine::SpriteRenderer>();
            // "goStart" stands on the same spot as the piece of point 0 and would otherwise show
            // up there as a second entry.
            if (picture && piece->name() != "goStart" && near(piece->position(), at))
                pieces.push_back(picture->sprite->path);
        }
        return pieces;
    }
};

// The path is 11 rows of 8 points. Row 0 runs left to right and ends at point 7, point 8 lies
// straight above it, and row 1 runs back to the left, ending at point 15 with x = -3.5.
TEST_F(ZumblaPath, RunsEightyEightPointsOneUnitApartTurningUpAtTheEndsOfTheRows) {
    const auto& points = manager().pathVt3;
    ASSERT_EQ(manager().lengthPath, 88);
    ASSERT_EQ(points.size(), 88u);
    EXPECT_TRUE(near(points[0], {-3.5f, -7, 0}));
    EXPECT_TRUE(near(points[7], {3.5f, -7, 0}));
    EXPECT_TRUE(near(points[8], {3.5f, -6, 0}));
    EXPECT_TRUE(near(points[15], {-3.5f, -6, 0}));
    EXPECT_TRUE(near(points[16], {-3.5f, -5, 0}));
    EXPECT_TRUE(near(points[87], {3.5f, 3, 0}));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 step = points[i] - points[i - 1];
        // The sum alone would accept a diagonal of 0.5 and 0.5. The check below that any climb is
        // exactly 1 rules that out, so each step is purely sideways or purely up.
        EXPECT_FLOAT_EQ(std::abs(step.x) + std::abs(step.y), 1) << "between points " << i - 1 << " and " << i;
        EXPECT_FLOAT_EQ(step.z, 0);
        if (step.y != 0) {
            EXPECT_FLOAT_EQ(step.y, 1) << "the path only climbs, at point " << i;
            EXPECT_TRUE(points[i].x == 3.5f || points[i].x == -3.5f) << "row change at point " << i;
        }
    }
    // One unit to the left of point 0, since -3.5 - 1 = -4.5.
    EXPECT_FLOAT_EQ(manager().startPosition.x, -4.5f);
    EXPECT_FLOAT_EQ(manager().startPosition.y, -7);
}

// Each row's pieces by column, as the path's turns need them.
struct RowPieces {
    const char* rows;
    std::vector<std::int32_t> rowNumbers;
    const char* first;   // column 0
    const char* middle;  // columns 1 … 6
    const char* last;    // column 7
};

TEST_F(ZumblaPath, EveryCellCarriesThePieceOfItsRole) {
    // Rows 0 and 10 stand apart because the path starts at the left of one and ends at the right
    // of the other, so each has one turn fewer. Odd rows are walked right to left and even rows
    // left to right, which is why their end pieces differ.
    const std::vector<RowPieces> table{
            {"row 0", {0}, "Zumbla/pathRow", "Zumbla/pathRow", "Zumbla/pathRightDown"},
            {"odd rows", {1, 3, 5, 7, 9}, "Zumbla/pathLeftDown", "Zumbla/pathRow", "Zumbla/pathRightTop"},
            {"even rows", {2, 4, 6, 8}, "Zumbla/pathLeftTop", "Zumbla/pathRow", "Zumbla/pathRightDown"},
            {"row 10", {10}, "Zumbla/pathLeftTop", "Zumbla/pathRow", "Zumbla/pathEnd"},
    };
    for (const RowPieces& kind : table)
        for (std::int32_t row : kind.rowNumbers)
            for (std::int32_t column = 0; column < 8; ++column) {
                const char* expected = column == 0 ? kind.first : column == 7 ? kind.last : kind.middle;
                // Columns count from the left in world space, whatever way the path runs. Row 3,
                // column 2 gives (-1.5, -4).
                const Vec3 cell{-3.5f + static_cast<float>(column), -7 + static_cast<float>(row), 0};
                EXPECT_EQ(piecesAt(cell), std::vector<std::string>{expected})
                        << kind.rows << ": row " << row << ", column " << column;
            }
}

TEST_F(ZumblaPath, HasOneGoalAtTheLastPointAndAStartPieceOverTheFirst) {
    std::int32_t goals = 0;
    for (engine::Object* piece : manager().pathParent->children())
        if (const auto* picture = piece->get<engine::SpriteRenderer>();
            picture && picture->sprite->path == "Zumbla/pathEnd") {
            ++goals;
            EXPECT_TRUE(near(piece->position(), {3.5f, 3, 0}));
        }
    EXPECT_EQ(goals, 1);
    engine::Object* start = named("goStart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->parent(), manager().pathParent.get());
    EXPECT_EQ(start->get<engine::SpriteRenderer>()->sprite->path, "Zumbla/pathRow");
    EXPECT_TRUE(near(start->position(), {-3.5f, -7, 0}));
    // piecesAt skips "goStart", so this picture belongs to a separate piece lying under it.
    EXPECT_EQ(piecesAt({-3.5f, -7, 0}), std::vector<std::string>{"Zumbla/pathRow"});
    engine::Object* end = named("End");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->tag(), "End");
    EXPECT_TRUE(near(end->position(), {3.5f, 3, 0}));
}

TEST_F(ZumblaPath, AddressesTheSlotGridInPlainRowMajorOrder) {
    // Row is index / 8 and column is index % 8, so 15 gives {1, 7} and 87 gives {10, 7}. The grid
    // does not follow the winding: entry {1, 7} belongs to point 15, which stands at the left edge
    // of the scene.
    const struct {
        std::int32_t index;
        std::array<std::int32_t, 2> entry;
    } table[] = {{0, {0, 0}}, {7, {0, 7}}, {8, {1, 0}}, {15, {1, 7}}, {87, {10, 7}}};
    for (const auto& row : table)
        EXPECT_EQ(manager().indexToPosition(row.index), row.entry) << "path index " << row.index;
    EXPECT_EQ(manager().arr2d_Object.size(), 11u);
    for (const auto& gridRow : manager().arr2d_Object)
        EXPECT_EQ(gridRow.size(), 8u);
}

// The first batch stands on path indices 0 … 13 while it comes in.
TEST_F(ZumblaPath, MovesARecordOnlyWithinTheGridAndCarriesAnEmptyEntryAsEmpty) {
    game::ZumblaManager& zumbla = manager();
    engine::Object* third = zumbla.unitAt(2);
    ASSERT_NE(third, nullptr);

    // The last valid index is 87. 88 is the first one past the grid and 95 the last of the row
    // that would follow.
    zumbla.moveObjectTo(2, 88);
    zumbla.moveObjectTo(2, 95);
    EXPECT_EQ(zumbla.unitAt(2), third) << "a move past the grid leaves the tile in its entry";

    // A move clears the source entry as well as filling the target.
    zumbla.moveObjectTo(2, 40);
    EXPECT_EQ(zumbla.unitAt(2), nullptr);
    EXPECT_EQ(zumbla.unitAt(40), third);

    // Index 50 was never filled, so this move copies emptiness over the tile recorded at 40.
    zumbla.moveObjectTo(50, 40);
    EXPECT_EQ(zumbla.unitAt(40), nullptr) << "moving an empty entry empties the target";
    EXPECT_EQ(zumbla.unitAt(50), nullptr);

    // The tile object outlives the loss of its record, so the same pointer can be entered again,
    // here in the last slot.
    zumbla.addUnitToArray(third, 87);
    EXPECT_EQ(zumbla.arr2d_Object[10][7].get(), third);
}

}  // namespace
