// The Endless scene: one frame of a running run (input, scripts, routines, tweens, contacts; no
// drawing) with the 15 tiles it opens with and with 75 rising tiles, side by side; and the Endless
// bot playing ten minutes of game time through the real scenes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/GameContent.h"
#include "game/endless/EndlessAutoplay.h"
#include "game/endless/EndlessManager.h"
#include "game/endless/Endless_Unit.h"
#include "game/state/GameStatic.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/storage.h"
#include "platform/timing.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr int openingTiles = 15;
constexpr int tilesPerLine = 5;
// The top opening line touches the end line 34.5 s in; a fresh run comes well before.
constexpr int framesPerRun = 1800;

// The packaged resources and a data folder of its own that has seen the tutorial.
struct BenchFolders {
    std::string data;

    BenchFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "endless-bench-XXXXXX").string();
        data = ::mkdtemp(pattern.data());
        std::ofstream(data + "/Tutorial.json") << R"({"hasShowTutorial":true})";
        engine::setResourcesFolder(TS_RESOURCES_DIR);
        engine::storage::setDataFolder(data);
        engine::random::seed(3);
    }
    ~BenchFolders() { std::filesystem::remove_all(data); }
};

class EndlessBench {
public:
    EndlessBench() {
        game::GameStatic::resetForTests();
        game::registerGameContent();
        engine_.startWith("Home");
        frames(2);
    }
    ~EndlessBench() { game::GameStatic::resetForTests(); }

    // A run from its first frame with `tiles` in play: the opening lines and, past them, lines of five
    // waiting below the start line and rising at the same speed. The line routine is stopped so the
    // count stays.
    void startRun(int tiles) {
        engine::loadScene("Endless");
        frames(2);
        game::EndlessManager& manager = *engine::findByName("EndlessManager")->get<game::EndlessManager>();
        manager.stopRoutine(manager.coroutineInit);
        const float startY = manager.arrStartPosition[0]->position().y;
        const float endY = manager.endPosition->position().y;
        for (int extra = 0; extra < tiles - openingTiles; ++extra) {
            const int below = 1 + extra / tilesPerLine;
            const engine::Vec3 place =
                    manager.arrStartPosition[static_cast<std::size_t>(extra % tilesPerLine)]->position();
            engine::Object& tile =
                    engine::instantiate(manager.prefabUnit, {place.x, startY - static_cast<float>(below), 0});
            const auto animal = static_cast<std::size_t>(extra % manager.lengthAnimalDifferent);
            tile.get<game::Endless_Unit>()->setData(
                    static_cast<std::int32_t>(animal), manager.arrSprites[animal], endY, manager,
                    game::GameStatic::timeMoveEndless + 3.0f * static_cast<float>(below));
        }
        frames(1);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine_.frame(frameSeconds);
    }
    engine::Engine& engine() { return engine_; }

private:
    BenchFolders folders_;
    engine::HeadlessBackend backend_;
    engine::Engine engine_{&backend_};
};

void frameOfARunningEndlessRun(benchmark::State& state) {
    EndlessBench bench;
    const int tiles = static_cast<int>(state.range(0));
    bench.startRun(tiles);
    int framesThisRun = 0;
    for (auto _ : state) {
        if (++framesThisRun == framesPerRun) {
            state.PauseTiming();
            bench.startRun(tiles);
            framesThisRun = 0;
            state.ResumeTiming();
        }
        bench.frames(1);
    }
    state.counters["tiles"] = static_cast<double>(engine::findAllWithTag(game::GameStatic::TagUnit).size());
}
BENCHMARK(frameOfARunningEndlessRun)->Arg(openingTiles)->Arg(75)->Unit(benchmark::kMicrosecond);

// Runs from the home screen until ten minutes of game time have passed; the bot's lines are dropped.
void botPlaysTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        EndlessBench bench;
        std::ostringstream out;
        std::ostringstream err;
        int runs = 0;
        while (engine::time() < 600) {
            if (game::EndlessAutoplay(bench.engine(), out, err).run(1) != 0) {
                state.SkipWithError(err.str().c_str());
                break;
            }
            ++runs;
        }
        state.counters["gameSeconds"] = engine::time();
        state.counters["runs"] = runs;
    }
}
BENCHMARK(botPlaysTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
