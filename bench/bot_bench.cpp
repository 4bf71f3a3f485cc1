// The level bot's whole plays of a 150-tile level: the board filled as the board controller fills it,
// every move chosen by the bot and played through the tile's own tap (or the booster rules), and the
// board emptied after. Target: at least 4,000 plays per second on one core, in a release build.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/random.h"
#include "tools/levels/BotTable.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelTrial.h"
#include "tools/levels/ShapeBook.h"

namespace {

using namespace game::levels;

// A flower of five layers: the picture, half a cell in, the same two again, and half a cell in.
game::ClassicSpec flowerLevel() {
    const auto& book = ShapeBook::shapes();
    const Shape& flower =
            *std::find_if(book.begin(), book.end(), [](const Shape& s) { return s.name == "flower"; });
    const StackRecipe recipe{StackRecipe::Base::Shape,
                             {StackRecipe::Step::Inner, StackRecipe::Step::Repeat, StackRecipe::Step::Repeat,
                              StackRecipe::Step::Inner}};
    return LevelGenerator::design(flower, recipe)->spec;
}

void playLevel(benchmark::State& state, bool boosters) {
    BotTable table;
    LevelTrial trial(table);
    const game::ClassicSpec level = flowerLevel();
    engine::random::seed(1);
    const game::fair::DealDifficulty difficulty = LevelTrial::dealtAs(game::TypeGame::Classic, 150);
    std::int64_t wins = 0;
    for (auto _ : state)
        wins += trial.playOnce(level, game::TypeGame::Classic, difficulty, boosters);
    state.SetItemsProcessed(state.iterations());
    state.counters["tiles"] = level.lengthUnit;
    state.counters["won"] =
            static_cast<double>(wins) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

void botPlays150TileLevel(benchmark::State& state) {
    playLevel(state, false);
}
BENCHMARK(botPlays150TileLevel)->Unit(benchmark::kMicrosecond);

void botPlays150TileLevelWithBoosters(benchmark::State& state) {
    playLevel(state, true);
}
BENCHMARK(botPlays150TileLevelWithBoosters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
