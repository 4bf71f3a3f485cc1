// The rules behind the two boosters: auto-match takes tiles through the tap path, shuffle deals the
// animals again. In a certified deal (FairPlay) both keep the board winnable where they can.
#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

#include "game/board/fair/SolveJob.h"
#include "game/board/rules/FairPlay.h"
#include "game/board/rules/LiveVerdict.h"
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

// The auto-match's search: a few thousand nodes for each choice of tiles, and at most this in all.
constexpr std::uint64_t nodesPerChoice = 2'000;
constexpr std::uint64_t autoMatchNodes = 20'000;

// The tiles of `value` on the board, in the order the plain take meets them: higher layers first,
// then row, then column.
std::vector<Cell> cellsOfValue(std::int32_t value) {
    std::vector<Cell> cells;
    for (std::int32_t matrix = ClassicSpec::layerCount - 1; matrix >= 0; --matrix) {
        if (MatrixStatic::lengthUnitsAllMatrix[static_cast<std::size_t>(matrix)] <= 0)
            continue;
        const std::int32_t n = layerSide(matrix);
        for (std::int32_t x = 0; x < n; ++x)
            for (std::int32_t y = 0; y < n; ++y)
                if (valueAt({matrix, x, y}) == value)
                    cells.push_back({matrix, x, y});
    }
    return cells;
}

// The choices of `amount` (one or two) of `count` tiles, in the order of their first tile, then
// their second: the first is the plain take.
std::vector<std::vector<std::size_t>> choicesOf(std::size_t count, std::int32_t amount) {
    std::vector<std::vector<std::size_t>> choices;
    for (std::size_t first = 0; first < count; ++first) {
        if (amount == 1) {
            choices.push_back({first});
            continue;
        }
        for (std::size_t second = first + 1; second < count; ++second)
            choices.push_back({first, second});
    }
    return choices;
}

// When a winning line from here is known and the take finishes the three of `value` waiting: the
// first `amount` tiles of `value` along the line. Taken at once they leave the rest of the line
// winning (along it the tray holds what it held but that three, and tiles only leave the board
// sooner), and the rest becomes the verdict's line.
std::optional<std::vector<Cell>> takeAlongKnownLine(const fair::Position& here,
                                                    const std::vector<Cell>& cells, std::int32_t value,
                                                    std::int32_t amount) {
    if (std::count(here.tray.begin(), here.tray.end(), value) + amount != 3)
        return std::nullopt;
    const std::optional<std::vector<std::int32_t>> line = LiveVerdict::knownLine(here);
    if (!line)
        return std::nullopt;
    std::map<std::int32_t, Cell> cellOfTile;
    for (const Cell& cell : cells)
        cellOfTile.emplace(FairPlay::tileAt(cell.matrix, cell.x, cell.y), cell);
    std::vector<Cell> take;
    fair::Position after = here;
    std::vector<std::int32_t> rest;
    for (std::int32_t tile : *line) {
        const auto cell = cellOfTile.find(tile);
        if (cell == cellOfTile.end() || std::ssize(take) == amount) {
            rest.push_back(tile);
            continue;
        }
        take.push_back(cell->second);
        after.tap(tile);
    }
    if (std::ssize(take) != amount)
        return std::nullopt;
    LiveVerdict::know(std::move(after), std::move(rest));
    return take;
}

// The tiles along a known winning line; else the first choice after which the board can be won, its
// winning line known to the verdict; the plain take when none is found within the budget.
std::vector<Cell> winnableTake(const std::vector<Cell>& cells, std::int32_t value, std::int32_t amount) {
    std::vector<std::vector<std::size_t>> choices = choicesOf(cells.size(), amount);
    if (choices.empty())
        return cells;
    const fair::Position here = FairPlay::position();
    if (std::optional<std::vector<Cell>> along = takeAlongKnownLine(here, cells, value, amount))
        return *along;
    std::uint64_t left = autoMatchNodes;
    for (const std::vector<std::size_t>& choice : choices) {
        if (left == 0)
            break;
        fair::Position after = here;
        for (std::size_t index : choice)
            after.tap(FairPlay::tileAt(cells[index].matrix, cells[index].x, cells[index].y));
        const fair::Solution found = fair::solve(FairPlay::layout(), after, std::min(left, nodesPerChoice));
        left -= std::min(left, std::max<std::uint64_t>(found.nodes, 1));
        if (found.verdict != fair::Verdict::Winnable)
            continue;
        LiveVerdict::know(std::move(after), found.line);
        std::vector<Cell> take;
        for (std::size_t index : choice)
            take.push_back(cells[index]);
        return take;
    }
    std::vector<Cell> plain;
    for (std::size_t index : choices.front())
        plain.push_back(cells[index]);
    return plain;
}

void takeWinnable(std::int32_t value, std::int32_t amount) {
    for (const Cell& cell : winnableTake(cellsOfValue(value), value, amount))
        unitAt(cell).supportClickUnit();
}

// The new animals put on the board, each tile showing its animal's picture.
void showDeal(const std::vector<std::int32_t>& values) {
    std::map<std::int32_t, engine::Sprite> pictures;
    for (const Cell& cell : cellsWithTiles())
        pictures.emplace(valueAt(cell), unitAt(cell).getSpriteAnimal());
    for (std::int32_t tile = 0; tile < FairPlay::layout().tileCount(); ++tile) {
        const fair::TileCell& at = FairPlay::layout().cell(tile);
        const Cell cell{at.layer, at.x, at.y};
        if (valueAt(cell) == 0)
            continue;
        valueAt(cell) = values[static_cast<std::size_t>(tile)];
        unitAt(cell).setSprite(pictures[valueAt(cell)]);
    }
}

// Before certified deals: every tile's animal swapped with a random tile's.
void plainShuffle() {
    const std::vector<Cell> cells = cellsWithTiles();
    std::vector<std::int32_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    GameStatic::sortRandomInt(order);
    for (std::size_t j = 0; j < cells.size(); ++j)
        swapAnimals(cells[j], cells[static_cast<std::size_t>(order[j])]);
}

}  // namespace

bool MatrixStatic::supportMatch3() {
    const auto length = static_cast<std::int32_t>(std::count_if(
            queue7Value.begin(), queue7Value.end(), [](std::int32_t value) { return value != 0; }));
    if (length == 0 || length == queueLength)
        return false;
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
    const std::int32_t amount = length == queueLength - 1 ? 1 : 3 - chosenCount;
    if (FairPlay::certified())
        takeWinnable(chosen, amount);
    else
        findUnitSameValue(chosen, amount);
    return true;
}

void MatrixStatic::findUnitSameValue(std::int32_t value, std::int32_t amount) {
    std::vector<Cell> cells = cellsOfValue(value);
    cells.resize(std::min(cells.size(), static_cast<std::size_t>(amount)));
    for (const Cell& cell : cells)
        unitAt(cell).supportClickUnit();
}

void MatrixStatic::supportRefresh() {
    if (FairPlay::certified())
        if (std::optional<std::vector<std::int32_t>> values = FairPlay::redeal()) {
            showDeal(*values);
            return;
        }
    plainShuffle();
}

}  // namespace game
