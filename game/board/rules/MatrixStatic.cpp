// The board model: level start and reset, the animal pool, and the rules of which tiles are free.
#include "game/board/rules/MatrixStatic.h"

#include "game/board/modes/BoardMode.h"
#include "game/board/rules/BoardHistory.h"
#include "game/board/rules/FairPlay.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/GameStatic.h"

namespace game {

namespace {

// The layer number indexes the list unchecked, so `matrix` must lie in 0 to 5.
MatrixStatic::ValueGrid& values(std::int32_t matrix) {
    return *MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(matrix)];
}

MatrixStatic::ObjectGrid& objects(std::int32_t matrix) {
    return *MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(matrix)];
}

struct Offset {
    std::int32_t dx;
    std::int32_t dy;
};
using Square = std::array<Offset, 4>;

// The cells of layer `matrix` that overlap one cell of a layer of the other parity, in the order the
// rules visit them. An 8 × 8 cell lies over the corner where four 9 × 9 cells meet.
const Square& squareIn(std::int32_t matrix) {
    // Seen from 8 × 8 cell (3, 4), these are the 9 × 9 cells (3, 4), (3, 5), (4, 4) and (4, 5),
    // all inside the layer.
    static constexpr Square nineByNine{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
    // Seen from 9 × 9 cell (0, 0), three of these fall at -1 and only (0, 0) exists; hasUnitAt
    // turns the others away.
    static constexpr Square eightByEight{{{-1, -1}, {-1, 0}, {0, -1}, {0, 0}}};
    return layerSide(matrix) == 9 ? nineByNine : eightByEight;
}

bool sameParity(std::int32_t a, std::int32_t b) {
    // Comparing with 0 holds for either order of the layers: an odd negative difference gives -1,
    // not 1.
    return (a - b) % 2 == 0;
}

// Whether layer `above` holds a tile overlapping (matrix; x, y).
bool layerCovers(std::int32_t above, std::int32_t matrix, std::int32_t x, std::int32_t y) {
    // Layers of one parity have the same side, so x and y need no range test in the first case.
    return sameParity(above, matrix) ? MatrixStatic::check_At_Matrix(above, x, y)
                                     : MatrixStatic::check_Square_Matrix(above, x, y);
}

}  // namespace

void MatrixStatic::randomAnimalDifferent() {
    const BoardMode* mode = boardMode(GameStatic::typeGame);
    setAmountAnimalDifferent(mode ? mode->animals.draw() : amountAnimalDifferent);
}

void MatrixStatic::setAmountAnimalDifferent(std::int32_t animals) {
    amountAnimalDifferent = animals;
    lengthAnimalDifferent = 3 * amountAnimalDifferent;
    arrValueDefault.assign(static_cast<std::size_t>(lengthAnimalDifferent), 0);
    // Animals count from 1 because 0 marks an empty cell or slot. With two animals the pool is 1,
    // 1, 1, 2, 2, 2.
    for (std::int32_t i = 0; i < lengthAnimalDifferent; ++i)
        arrValueDefault[static_cast<std::size_t>(i)] = i / 3 + 1;
}

void MatrixStatic::setLengthAllMatrix(const ClassicSpec& classicSpec) {
    // moveToQueue takes one off for each tile that leaves, and cellsOfValue skips a layer whose
    // count is 0, so these counts must match the tiles placed.
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        lengthUnitsAllMatrix[static_cast<std::size_t>(k)] =
                static_cast<std::int32_t>(classicSpec.layer(k).size());
}

std::array<std::int32_t, 2> MatrixStatic::indexToXY(std::int32_t index, bool isMatrix_9x9) {
    const std::int32_t n = isMatrix_9x9 ? 9 : 8;
    // Index 40 is (4, 4) in a 9 × 9 layer but (5, 0) in an 8 × 8 one.
    return {index / n, index % n};
}

void MatrixStatic::deleteAllMatrix() {
    // The queue only lets go of its tiles here. Their object cells still refer to them, and the
    // loop below destroys them from there.
    queue7Object = {};
    queue7Value = {};
    lengthUnitsAllMatrix = {};
    QueueObjectPosition = {};
    positionQueueMoveTo = {};
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k) {
        ObjectGrid& grid = objects(k);
        for (std::int32_t x = 0; x < grid.side(); ++x)
            for (std::int32_t y = 0; y < grid.side(); ++y)
                if (engine::Ref<engine::Object>& tile = grid.at(x, y)) {
                    engine::destroy(*tile);
                    tile = {};
                }
    }
    value_matrix0_9x9 = ValueGrid(9);
    value_matrix1_8x8 = ValueGrid(8);
    value_matrix2_9x9 = ValueGrid(9);
    value_matrix3_8x8 = ValueGrid(8);
    value_matrix4_9x9 = ValueGrid(9);
    value_matrix5_8x8 = ValueGrid(8);
    // A list's position is the layer number, so the order must stay 0 to 5.
    listObjectAllMatrix = {&object_matrix0_9x9, &object_matrix1_8x8, &object_matrix2_9x9,
                           &object_matrix3_8x8, &object_matrix4_9x9, &object_matrix5_8x8};
    listValueAllMatrix = {&value_matrix0_9x9, &value_matrix1_8x8, &value_matrix2_9x9,
                          &value_matrix3_8x8, &value_matrix4_9x9, &value_matrix5_8x8};
    BoardHistory::clear();
    FairPlay::end();
}

bool MatrixStatic::hasUnitAt(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    const std::int32_t last = layerSide(matrix) - 1;
    // Must come before the grid is read: neighbours of an edge cell arrive here as -1 or one past
    // the last index.
    if (x < 0 || y < 0 || x > last || y > last)
        return false;
    return values(matrix).at(x, y) > 0;
}

bool MatrixStatic::check_At_Matrix(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    return values(matrix).at(x, y) > 0;
}

bool MatrixStatic::check_Square_Matrix(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    for (Offset offset : squareIn(matrix))
        if (hasUnitAt(matrix, x + offset.dx, y + offset.dy))
            return true;
    return false;
}

bool MatrixStatic::hasUnitAbove(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    // For layer 5 the loop never runs, so a top tile is always free.
    for (std::int32_t above = matrix + 1; above < ClassicSpec::layerCount; ++above)
        if (layerCovers(above, matrix, x, y))
            return true;
    return false;
}

std::int32_t MatrixStatic::coveringLayers(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    std::int32_t layers = 0;
    // Adds one per layer, however many of its tiles overlap: four tiles of one layer count 1, one
    // tile in each of two layers counts 2.
    for (std::int32_t above = matrix + 1; above < ClassicSpec::layerCount; ++above)
        layers += layerCovers(above, matrix, x, y);
    return layers;
}

void MatrixStatic::setActiveUnit(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    unitOf(*objects(matrix).at(x, y)).setClickable();
}

void MatrixStatic::active_At_UnitWith_AbovePosition(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    // The value decides, not the object: a tile taken into the queue is still in its object cell
    // and would otherwise become clickable again.
    if (hasUnitAt(matrix, x, y))
        showFreeOrCovered(matrix, x, y);
}

void MatrixStatic::showFreeOrCovered(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    if (!hasUnitAbove(matrix, x, y)) {
        setActiveUnit(matrix, x, y);
        return;
    }
    UnitScript& unit = unitOf(*objects(matrix).at(x, y));
    unit.canNotClick();
    unit.showCoverDepth();
}

void MatrixStatic::active_Square_UnitWith_AbovePosition(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    for (Offset offset : squareIn(matrix))
        active_At_UnitWith_AbovePosition(matrix, x + offset.dx, y + offset.dy);
}

// The value at (matrix; x, y) must already be 0, as moveToQueue leaves it, or the departed tile
// would still count as cover. Every lower layer is visited, not just the next, since a tile on
// layer 4 also covers layers 2 and 0 directly.
void MatrixStatic::activeAllUnitsBelow(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    for (std::int32_t below = matrix - 1; below >= 0; --below) {
        if (sameParity(below, matrix))
            active_At_UnitWith_AbovePosition(below, x, y);
        else
            active_Square_UnitWith_AbovePosition(below, x, y);
    }
}

UnitScript& MatrixStatic::unitOf(engine::Object& tile) {
    // The script is dereferenced unchecked, so the object must be a tile made like buildUnit's,
    // which adds one.
    return *tile.get<UnitScript>();
}

}  // namespace game
