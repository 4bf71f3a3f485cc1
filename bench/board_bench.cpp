// Whole plays of a 150-tile level through the board rules, as the level bot plays them: the tiles
// made from their template, every tap through the tile's binding, the tweens started and advanced,
// and the board emptied at the end. Target: at least 2,000 plays per second on one core.
#include <benchmark/benchmark.h>

#include <array>

#include "game/board/rules/BoardContent.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/GameStatic.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace {

using game::GameStatic;
using game::MatrixStatic;

constexpr float frame = 1.0f / 60;

// A pyramid: the centre 7 × 7 of layer 0 and a row and a half more, then 6 × 6, 5 × 5, 4 × 4,
// 3 × 3 and 2 × 2 centred above it: 150 tiles.
game::ClassicSpec pyramidLevel() {
    game::ClassicSpec spec;
    spec.lengthUnit = 0;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k) {
        const std::int32_t n = game::layerSide(k);
        const std::int32_t square = 7 - k;
        const std::int32_t first = (n - square) / 2;
        std::vector<std::int32_t>& cells = spec.layer(k);
        cells.clear();
        for (std::int32_t x = 0; x < n; ++x)
            for (std::int32_t y = 0; y < n; ++y) {
                bool inSquare = x >= first && x < first + square && y >= first && y < first + square;
                bool extra = k == 0 && (x == 0 || (x == 8 && y < 2));
                if (inSquare || extra)
                    cells.push_back(x * n + y);
            }
        spec.lengthUnit += static_cast<std::int32_t>(cells.size());
    }
    return spec;
}

// The tile's tap binding, as a tap on a free tile calls it.
bool take(const std::array<std::int32_t, 3>& cell) {
    const auto layer = static_cast<std::size_t>(cell[0]);
    MatrixStatic::unitOf(*MatrixStatic::listObjectAllMatrix[layer]->at(cell[1], cell[2])).clickUnit();
    return true;
}

// A simple player: the free tile whose animal waits most often in the queue, else the first free one.
// It looks only at the level's own cells, top layer first.
bool tapBestFreeTile(const game::ClassicSpec& level) {
    std::array<std::int32_t, 64> waiting{};
    for (std::int32_t value : MatrixStatic::queue7Value)
        ++waiting[static_cast<std::size_t>(value)];
    std::int32_t best = -1;
    std::array<std::int32_t, 3> cell{};
    for (std::int32_t k = game::ClassicSpec::layerCount - 1; k >= 0; --k) {
        if (MatrixStatic::lengthUnitsAllMatrix[static_cast<std::size_t>(k)] <= 0)
            continue;
        const MatrixStatic::ValueGrid& values =
                *MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
        for (std::int32_t index : level.layer(k)) {
            const std::int32_t x = index / values.side();
            const std::int32_t y = index % values.side();
            const std::int32_t value = values.at(x, y);
            if (value <= 0 || waiting[static_cast<std::size_t>(value)] <= best ||
                MatrixStatic::hasUnitAbove(k, x, y))
                continue;
            best = waiting[static_cast<std::size_t>(value)];
            cell = {k, x, y};
            // A pair waiting: nothing completes more.
            if (best == 2)
                return take(cell);
        }
    }
    return best >= 0 && take(cell);
}

struct Table {
    engine::Engine engine;
    std::array<engine::Object*, MatrixStatic::queueLength> slots{};
    engine::Object* moveTo = nullptr;
    // Plain parents, as the layer panels of the board scene, without a layout to keep.
    game::BoardFill::Panels panels{};
    game::ClassicSpec level = pyramidLevel();
    engine::Template unitPrefab;
    std::vector<engine::Sprite> sprites = std::vector<engine::Sprite>(32);

    Table() {
        GameStatic::resetForTests();
        game::registerBoardContent();
        engine::random::seed(1);
        engine::tween::setCapacity(1250, 50);
        unitPrefab = engine::loadTemplate("UnitPrefab/Unit");
        engine::createObject("MainCamera").add<engine::Camera>().orthographicSize = 8;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i] = &engine::createObject("slot");
            slots[i]->setLocalPosition({static_cast<float>(i) - 3, -6, 0});
        }
        moveTo = &engine::createObject("positionQueueMoveTo");
        for (engine::Object*& panel : panels)
            panel = &engine::createObject("panelMatrix");
        GameStatic::typeGame = game::TypeGame::Classic;
    }

    // One level from the fill to the emptied board; true when it was won.
    bool play(bool framePerTap) {
        GameStatic::startGame();
        MatrixStatic::randomAnimalDifferent();
        MatrixStatic::setLengthAllMatrix(level);
        const std::vector<std::int32_t> values = game::BoardFill::dealValues(level.lengthUnit);
        for (std::size_t i = 0; i < slots.size(); ++i)
            MatrixStatic::QueueObjectPosition[i] = *slots[i];
        game::BoardFill::createTiles(level, values, sprites, unitPrefab, {}, panels);
        MatrixStatic::amountUnit = level.lengthUnit;
        MatrixStatic::positionQueueMoveTo = *moveTo;
        GameStatic::isClickable = true;
        while (GameStatic::isClickable && tapBestFreeTile(level))
            if (framePerTap)
                engine.frame(frame);
        engine.frame(frame);
        const bool won = GameStatic::isWin;
        MatrixStatic::deleteAllMatrix();
        engine.frame(frame);
        return won;
    }
};

void playWholeLevels(benchmark::State& state) {
    Table table;
    const bool framePerTap = state.range(0) != 0;
    std::int64_t won = 0;
    for (auto _ : state)
        won += table.play(framePerTap) ? 1 : 0;
    state.counters["plays/s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["won"] =
            benchmark::Counter(static_cast<double>(won) / static_cast<double>(state.iterations()));
}
// 0: the taps of a play in one frame, as the bot plays; 1: a frame after every tap, as a person plays.
BENCHMARK(playWholeLevels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
