// Restoring a captured board: the model at once, the tile objects with short flights.
#include <optional>

#include "game/board/rules/BoardDeal.h"
#include "game/board/rules/BoardState.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/GameStatic.h"
#include "game/state/Motion.h"

namespace game {

namespace {

// Puts a captured board back in two passes: first the model's values, queue and counts, then the
// object of every dealt tile, sent to where the state has it. Tiles are found through the object
// grid by the cell they were dealt to, so one that now stands in the queue or has vanished is
// reached as well. The win and lose checks come last, once model, counters and tiles have all been
// handled.
engine::Ref<engine::Object>& tileAt(const TileCell& cell) {
    return MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(cell.matrix)]->at(cell.x, cell.y);
}

engine::Sprite pictureOf(std::int32_t value) {
    // Values count from 1 and pictures from 0, so value 3 takes pictures[2]. A value of 0 means no
    // animal and must not be passed in.
    return DealRecord::lastDeal.pictures[static_cast<std::size_t>(value - 1)];
}

std::optional<std::size_t> slotOf(const BoardState& state, const UnitScript& unit) {
    for (std::size_t slot = 0; slot < state.queueTiles.size(); ++slot) {
        const TileCell& cell = state.queueTiles[slot];
        // An empty slot holds matrix -1, so it matches no tile that has a real layer.
        if (cell.matrix == unit.matrix && cell.x == unit.x && cell.y == unit.y)
            return slot;
    }
    return std::nullopt;
}

void restoreModel(const BoardState& state) {
    // The values are assigned into the grids already there, so the pointers in listValueAllMatrix
    // stay the same.
    for (std::size_t k = 0; k < state.cells.size(); ++k)
        *MatrixStatic::listValueAllMatrix[k] = state.cells[k];
    MatrixStatic::queue7Value = state.queueValues;
    // The state names tiles by cell, so each slot's object is looked up again; a negative matrix
    // empties the slot.
    for (std::size_t slot = 0; slot < state.queueTiles.size(); ++slot)
        MatrixStatic::queue7Object[slot] = state.queueTiles[slot].matrix < 0 ? engine::Ref<engine::Object>{}
                                                                             : tileAt(state.queueTiles[slot]);
    MatrixStatic::amountUnit = state.amountUnit;
    MatrixStatic::lengthUnitsAllMatrix = state.layerCounts;
}

// Every tile the level dealt is still named by the object grid, wherever it stands now.
template <class Visit>
void forEveryTile(Visit visit) {
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k) {
        const std::int32_t n = layerSide(k);
        for (std::int32_t x = 0; x < n; ++x)
            for (std::int32_t y = 0; y < n; ++y)
                if (const engine::Ref<engine::Object>& tile = tileAt({k, x, y}))
                    visit(MatrixStatic::unitOf(*tile));
    }
}

}  // namespace

void BoardState::restore() const {
    const float flight = motion::flight(GameStatic::timeMoveToQueue);
    restoreModel(*this);
    // A counter whose reference has become empty since the capture is skipped.
    for (const auto& [counter, count] : counts)
        if (counter)
            counter->restoreCount(count);
    forEveryTile([this, flight](UnitScript& unit) {
        const std::int32_t value = cells[static_cast<std::size_t>(unit.matrix)].at(unit.x, unit.y);
        if (value > 0) {
            unit.setSprite(pictureOf(value));
            unit.flyToCell(flight);
            MatrixStatic::showFreeOrCovered(unit.matrix, unit.x, unit.y);
        } else if (const std::optional<std::size_t> slot = slotOf(*this, unit)) {
            // The cell of a queued tile reads 0, so its animal comes from the slot's value
            // instead.
            unit.setSprite(pictureOf(queueValues[*slot]));
            unit.flyToSlot(*MatrixStatic::QueueObjectPosition[*slot], flight);
        } else if (unit.canvasGroup->blocksRaycasts) {
            // A tile that is in neither place vanishes, unless its canvasGroup has already stopped
            // blocking raycasts.
            unit.vanish(0);
        }
    });
    if (!MatrixStatic::checkWin())
        MatrixStatic::checkLose();
}

void BoardState::settle() {
    forEveryTile([](UnitScript& unit) {
        if (MatrixStatic::hasUnitAt(unit.matrix, unit.x, unit.y))
            unit.settleInCell();
    });
}

}  // namespace game
