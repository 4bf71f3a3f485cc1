// The rules behind the two boosters: auto-match takes tiles through the tap path, shuffle swaps animals.
#include <algorithm>
#include <numeric>

#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/GameStatic.h"

namespace game {

namespace {

// Auto-match picks a value from the waiting queue and takes matching tiles through UnitScript, so
// each one also runs the win and loss checks of a tap. Shuffle lists the occupied cells and
// exchanges values and pictures between them, while the tile objects stay where they are. Both
// reach a cell's value and its tile through the same small address, Cell.
struct Cell {
    std::int32_t matrix;
    std::int32_t x;
    std::int32_t y;
};

std::int32_t& valueAt(const Cell& cell) {
    return MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(cell.matrix)]->at(cell.x, cell.y);
}

UnitScript& unitAt(const Cell& cell) {
    return MatrixStatic::unitOf(
            *MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(cell.matrix)]->at(cell.x, cell.y));
}

// Row by row over the 9 × 9 cells: the even layers at each cell, then the odd ones where they reach.
std::vector<Cell> cellsWithTiles() {
    std::vector<Cell> cells;
    for (std::int32_t x = 0; x < 9; ++x)
        for (std::int32_t y = 0; y < 9; ++y) {
            for (std::int32_t matrix : {0, 2, 4})
                if (MatrixStatic::hasUnitAt(matrix, x, y))
                    cells.push_back({matrix, x, y});
            if (x > 7 || y > 7)
                continue;
            for (std::int32_t matrix : {1, 3, 5})
                if (MatrixStatic::hasUnitAt(matrix, x, y))
                    cells.push_back({matrix, x, y});
        }
    return cells;
}

// Value and picture must change together, or a tile would show one animal and match as another.
// Swapping a cell with itself changes nothing.
void swapAnimals(const Cell& a, const Cell& b) {
    std::swap(valueAt(a), valueAt(b));
    UnitScript& unitA = unitAt(a);
    UnitScript& unitB = unitAt(b);
    engine::Sprite spriteA = unitA.getSpriteAnimal();
    unitA.setSprite(unitB.getSpriteAnimal());
    unitB.setSprite(spriteA);
}

}  // namespace

bool MatrixStatic::supportMatch3() {
    const auto length = static_cast<std::int32_t>(std::count_if(
            queue7Value.begin(), queue7Value.end(), [](std::int32_t value) { return value != 0; }));
    if (length == 0 || length == queueLength)
        return false;
    // The queue is kept packed from the left, so the first length slots are exactly the filled
    // ones.
    const auto waiting = queue7Value.begin();
    std::int32_t chosen = 0;
    std::int32_t chosenCount = 0;
    // Strictly more: among equal groups the leftmost stays chosen.
    for (auto slot = waiting; slot != waiting + length; ++slot) {
        const auto count = static_cast<std::int32_t>(std::count(waiting, waiting + length, *slot));
        if (count > chosenCount) {
            chosen = *slot;
            chosenCount = count;
        }
    }
    // Six waiting leave one free slot, so one tile is taken whatever the group size. With fewer,
    // values 4, 7, 7, 2 take one more 7, while 4, 7, 2 take two more of value 4.
    if (length == queueLength - 1)
        findUnitSameValue(chosen, 1);
    else if (chosenCount == 1)
        findUnitSameValue(chosen, 2);
    else if (chosenCount == 2)
        findUnitSameValue(chosen, 1);
    return true;
}

// Searches from the highest layer down, covered tiles included, and takes fewer than amount if the
// board runs out. The value must not be 0, which marks an emptied cell.
void MatrixStatic::findUnitSameValue(std::int32_t value, std::int32_t amount) {
    std::int32_t taken = 0;
    for (std::int32_t matrix = ClassicSpec::layerCount - 1; matrix >= 0; --matrix) {
        if (lengthUnitsAllMatrix[static_cast<std::size_t>(matrix)] <= 0)
            continue;
        const std::int32_t n = layerSide(matrix);
        for (std::int32_t x = 0; x < n; ++x)
            for (std::int32_t y = 0; y < n; ++y) {
                const Cell cell{matrix, x, y};
                if (valueAt(cell) != value)
                    continue;
                unitAt(cell).supportClickUnit();
                if (++taken == amount)
                    return;
            }
    }
}

void MatrixStatic::supportRefresh() {
    const std::vector<Cell> cells = cellsWithTiles();
    std::vector<std::int32_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    GameStatic::sortRandomInt(order);
    // Each swap works on what the earlier ones left: with order 2, 0, 1, animals A, B, C become C,
    // B, A, then B, C, A, then B, A, C.
    for (std::size_t j = 0; j < cells.size(); ++j)
        swapAnimals(cells[j], cells[static_cast<std::size_t>(order[j])]);
}

}  // namespace game
