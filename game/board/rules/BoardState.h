// The board of a level as the player sees it between two steps, in logical terms: the animals in the
// cells of the six layers, the queue's animals and which tile stands in which slot, the tiles not yet
// matched and per layer, and the counts that steps spend (a booster's uses left). Captured before and
// after every step, so that a step can be taken back and done again.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/board/rules/MatrixStatic.h"
#include "platform/objects.h"

namespace game {

// A script whose count the player's steps spend and an undo gives back: a booster's uses left. Each
// one joins the states captured from its start on.
class StepCounter : public engine::Script {
public:
    virtual std::int32_t count() const = 0;
    // An undo or a redo: the count as the state has it, and the look that goes with it.
    virtual void restoreCount(std::int32_t count) = 0;

protected:
    // From start(), once the count is set.
    void countInSteps();
};

// A tile by the cell it was dealt to; it keeps that name in the queue and once vanished.
struct TileCell {
    std::int32_t matrix = -1;  // -1: no tile
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct BoardState {
    std::vector<MatrixStatic::ValueGrid> cells;  // layers 0 … 5
    std::array<std::int32_t, MatrixStatic::queueLength> queueValues{};
    std::array<TileCell, MatrixStatic::queueLength> queueTiles{};
    std::int32_t amountUnit = 0;
    std::array<std::int32_t, ClassicSpec::layerCount> layerCounts{};
    std::vector<std::pair<engine::Ref<StepCounter>, std::int32_t>> counts;

    // The board model and the counters as they stand.
    static BoardState capture();
    // Brings the model, the counters and every tile object to this state: a tile whose cell holds
    // an animal flies back onto its layer, a tile the queue names flies into its slot, the others
    // vanish; each shows the picture of its animal, and every tile on the board is free or covered
    // by the board's rules. A full queue loses the level again. The flights last
    // motion::flight(GameStatic::timeMoveToQueue); settle() ends them.
    void restore() const;
    // The tiles on the board exactly in their cells, even if a layer was still sliding in when they
    // took off.
    static void settle();
    // The counters of the level left behind.
    static void forgetCounters();
};

}  // namespace game
