// Capturing the board between two steps, and the counters that steps spend.
#include "game/board/rules/BoardState.h"

#include <algorithm>

#include "game/board/rules/UnitScript.h"

namespace game {

namespace {

// In the order they started: the auto-match booster, then the shuffle.
std::vector<engine::Ref<StepCounter>>& counters() {
    // Being static inside the function, the list is built on the first call, so it is ready
    // whatever order the statics of other files start in.
    static std::vector<engine::Ref<StepCounter>> live;
    return live;
}

TileCell cellOf(const engine::Ref<engine::Object>& tile) {
    // An empty slot gives the default cell, whose matrix of -1 is what restore reads as no tile.
    if (!tile)
        return {};
    const UnitScript& unit = MatrixStatic::unitOf(*tile);
    return {unit.matrix, unit.x, unit.y};
}

}  // namespace

void StepCounter::countInSteps() {
    // To be called once per counter: a second call would add a second entry, and each capture
    // would then hold the count twice.
    counters().emplace_back(this);
}

void BoardState::forgetCounters() {
    counters().clear();
}

BoardState BoardState::capture() {
    BoardState state;
    state.cells.reserve(MatrixStatic::listValueAllMatrix.size());
    for (const MatrixStatic::ValueGrid* layer : MatrixStatic::listValueAllMatrix)
        state.cells.push_back(*layer);
    state.queueValues = MatrixStatic::queue7Value;
    // Slots are kept as dealt cells rather than references, so a state holds on to no tile
    // objects.
    std::transform(MatrixStatic::queue7Object.begin(), MatrixStatic::queue7Object.end(),
                   state.queueTiles.begin(), cellOf);
    state.amountUnit = MatrixStatic::amountUnit;
    state.layerCounts = MatrixStatic::lengthUnitsAllMatrix;
    for (const engine::Ref<StepCounter>& counter : counters())
        if (counter)
            state.counts.emplace_back(counter, counter->count());
    return state;
}

}  // namespace game
