// Grid layouts: children placed row by row from the top left, children added one build at a time,
// and a frozen grid that keeps its holes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/objects.h"

namespace {

struct GridFixture : ::testing::Test {
    engine::Engine engine;
    engine::Object& panel = engine::createObject("panel");
    engine::GridLayout& grid = panel.add<engine::GridLayout>();
    std::vector<engine::Object*> cells;

    void fill(int count) {
        grid.columns = 2;
        grid.cellSize = {1, 1};
        for (int i = 0; i < count; ++i)
            cells.push_back(&engine::createObject({}, &panel));
    }
    // Cell positions are exact halves, so they compare exactly.
    std::pair<float, float> at(int cell) const {
        const engine::Vec3& p = cells[static_cast<std::size_t>(cell)]->local().position;
        return {p.x, p.y};
    }
};

using Cell = std::pair<float, float>;

TEST_F(GridFixture, ChildrenFillRowsFromTheTopLeftAndHiddenOnesGiveUpTheirCell) {
    fill(4);
    engine.frame(1.0f / 60);
    EXPECT_EQ(at(0), Cell(-0.5f, 0.5f));
    EXPECT_EQ(at(1), Cell(0.5f, 0.5f));
    EXPECT_EQ(at(2), Cell(-0.5f, -0.5f));
    EXPECT_EQ(at(3), Cell(0.5f, -0.5f));

    cells[0]->setActive(false);
    engine.frame(1.0f / 60);
    EXPECT_EQ(at(1), Cell(-0.5f, 0.5f));
    EXPECT_EQ(at(3), Cell(-0.5f, -0.5f));
}

// A board layer gets its tiles one build at a time; each pass places only the newcomers unless the
// rows change, and must end where one pass over all of them would.
TEST_F(GridFixture, ChildrenAddedOneBuildAtATimeEndWhereOnePassWouldPutThem) {
    fill(1);
    for (int i = 1; i < 5; ++i)
        engine.build([&] { cells.push_back(&engine::createObject({}, &panel)); });
    EXPECT_EQ(at(0), Cell(-0.5f, 1));
    EXPECT_EQ(at(3), Cell(0.5f, 0));
    EXPECT_EQ(at(4), Cell(-0.5f, -1));

    grid.cellSize = {2, 2};
    engine.build([&] { cells.push_back(&engine::createObject({}, &panel)); });
    EXPECT_EQ(at(0), Cell(-1, 2)) << "a changed cell size moves every child";
    EXPECT_EQ(at(5), Cell(1, -2));
}

TEST_F(GridFixture, AFrozenGridLeavesAHoleWhereAChildLeft) {
    fill(4);
    grid.freeze();
    EXPECT_EQ(at(3), Cell(0.5f, -0.5f));

    engine::Object& elsewhere = engine::createObject("elsewhere");
    cells[0]->setParentKeepingPosition(&elsewhere);
    cells[1]->setActive(false);
    engine.frame(1.0f / 60);

    EXPECT_EQ(at(2), Cell(-0.5f, -0.5f));
    EXPECT_EQ(at(3), Cell(0.5f, -0.5f));
    EXPECT_FLOAT_EQ(cells[0]->position().x, -0.5f);
}

}  // namespace
