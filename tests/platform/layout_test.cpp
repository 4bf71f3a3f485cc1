// Grid layouts: children placed row by row from the top left, and a frozen grid that keeps its holes.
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
