// Dealing the animals and creating the tiles of a level.
#include "game/board/rules/BoardFill.h"

#include "game/board/levels/LayerGrid.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/GameStatic.h"
#include "platform/drawing.h"

namespace game {

// Deals animal values and turns a level's cell lists into tile objects, filling the object and
// value grids of MatrixStatic along the way. The values from pool, shuffled by dealValues or
// supplied by the caller, go to createTiles, which uses them up in creation order. The grids, the
// layer counts and a non-empty arrValueDefault must be ready beforehand.
std::vector<std::int32_t> BoardFill::pool(std::int32_t lengthUnit) {
    std::vector<std::int32_t> animals(static_cast<std::size_t>(lengthUnit));
    const auto types = MatrixStatic::arrValueDefault.size();
    for (std::size_t i = 0; i < animals.size(); ++i)
        animals[i] = MatrixStatic::arrValueDefault[i % types];
    return animals;
}

// Shuffling only reorders the pool, so the number of tiles of each animal stays as pool laid it
// out.
std::vector<std::int32_t> BoardFill::dealValues(std::int32_t lengthUnit) {
    std::vector<std::int32_t> arrValue = pool(lengthUnit);
    GameStatic::sortRandomInt(arrValue);
    return arrValue;
}

std::string BoardFill::tileName(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    std::string name = std::to_string(matrix);
    for (std::int32_t part : {x, y}) {
        name += '_';
        name += std::to_string(part);
    }
    return name;
}

namespace {

// Tiles leave their layer for the tray one by one; the rest of the layer must stay in its cells, and
// each tile remembers its cell to come back to.
void freezeLayout(engine::Object* panel, std::int32_t matrix) {
    // Without a panel there is no grid to freeze, but the tiles still remember their cells. With
    // one, the freeze comes first, so the remembered cells are those of the finished layout.
    if (panel)
        if (auto* grid = panel->get<engine::GridLayout>())
            grid->freeze();
    const MatrixStatic::ObjectGrid& tiles =
            *MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(matrix)];
    for (std::int32_t x = 0; x < tiles.side(); ++x)
        for (std::int32_t y = 0; y < tiles.side(); ++y)
            if (tiles.at(x, y))
                MatrixStatic::unitOf(*tiles.at(x, y)).rememberCell();
}

}  // namespace

void BoardFill::createTiles(const ClassicSpec& spec, const std::vector<std::int32_t>& arrValue,
                            const std::vector<engine::Sprite>& arrSriteNeed,
                            const engine::Template& unitPrefab, const engine::Template& prefabEmpty,
                            const Panels& panelMatrix) {
    // Runs on across the layers without a reset, so arrValue needs one entry for each tile
    // created, top layer first.
    std::size_t indexValue = 0;
    for (std::int32_t k = ClassicSpec::layerCount - 1; k >= 0; --k) {
        const auto layer = static_cast<std::size_t>(k);
        const std::int32_t length = MatrixStatic::lengthUnitsAllMatrix[layer];
        // An empty layer gets no placeholders either, and its panel is not frozen.
        if (length <= 0)
            continue;
        const std::vector<std::int32_t>& cells = spec.layer(k);
        const std::int32_t n = layerSide(k);
        // Cursor into the layer's cell list, which must ascend because the grid is walked once in
        // row order. With side 3 and cells {1, 4}, tiles land at (0, 1) and (1, 1); listed as {4,
        // 1}, the 1 would never match and its tile would be missing.
        std::int32_t p = 0;
        for (std::int32_t x = 0; x < n; ++x)
            for (std::int32_t y = 0; y < n; ++y) {
                if (p < length && cells[static_cast<std::size_t>(p)] == x * n + y) {
                    engine::Object& tile = engine::instantiate(unitPrefab, panelMatrix[layer]);
                    const std::int32_t value = arrValue[indexValue];
                    // The tile enters both grids before setData runs, so its set-up finds the
                    // model already holding it and the layers above.
                    MatrixStatic::listObjectAllMatrix[layer]->at(x, y) = tile;
                    MatrixStatic::listValueAllMatrix[layer]->at(x, y) = value;
                    tile.setName(tileName(k, x, y));
                    // Animal values start at 1 and pictures at index 0, so value 1 shows entry 0;
                    // a value of 0 would index out of range.
                    MatrixStatic::unitOf(tile).setData(k, x, y,
                                                       arrSriteNeed[static_cast<std::size_t>(value - 1)]);
                    ++indexValue;
                    ++p;
                } else if (prefabEmpty) {
                    // The placeholder takes up a place in the panel's grid, so that later tiles
                    // fall into their own cells.
                    engine::instantiate(prefabEmpty, panelMatrix[layer]);
                }
            }
        // Runs only once every cell of the layer has its object, since the layout is fixed from
        // here on.
        freezeLayout(panelMatrix[layer], k);
    }
}

}  // namespace game
