// The Zumbla scene: one frame of a running level with a full chain of 88 tiles and three tiles in the
// queue (with and without building its draw list), one frame right after the fill for comparison,
// and an advance of 88 tiles (88 path tweens started in one frame, with their first step).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameContent.h"
#include "game/state/GameStatic.h"
#include "game/zumbla/ZumblaManager.h"
#include "game/zumbla/Zumbla_Unit.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/storage.h"
#include "platform/tween.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr std::int32_t batchSize = 16;

// The first seed whose first two draws, the controller's own, choose the batch size.
std::uint64_t seedGivingBatchSize(std::int32_t size) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::random::seed(seed);
        engine::random::range(11, 15);
        if (engine::random::range(14, 18) == size)
            return seed;
    }
}

// The game from its home screen with saves of its own, then a Zumbla run whose waits between
// advances last longer than any benchmark, so that nothing but what is measured moves the chain.
class ZumblaBench {
public:
    ZumblaBench() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zumbla-bench-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        std::ofstream(root_ + "/Tutorial.json") << R"({"hasShowTutorial":true})";
        engine::setResourcesFolder(TS_RESOURCES_DIR);
        engine::storage::setDataFolder(root_);
        game::GameStatic::resetForTests();
        game::registerGameContent();
        engine::registerScene("BenchEmpty", [] {});
        engine_.startWith("Home");
        frames(2);
        engine::loadScene("BenchEmpty");
        frames(1);
        engine::random::seed(seedGivingBatchSize(batchSize));
        engine::loadScene("Zumbla");
        frames(1);
        manager().timeDelayMoveUp = 1e6f;
        while (!game::GameStatic::isClickable)
            frames(1);
    }
    ~ZumblaBench() {
        game::GameStatic::resetForTests();
        std::filesystem::remove_all(root_);
    }

    game::ZumblaManager& manager() const {
        return *engine::findByName("ZumblaManager")->get<game::ZumblaManager>();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine_.frame(frameSeconds);
    }
    void tap(const std::string& name) {
        const engine::Vec2 pixel = engine::worldToScreen(engine::findByName(name)->position());
        engine::input::pointerDown(pixel);
        engine::input::pointerUp(pixel);
        frames(1);
    }

    // Three tiles into the queue, then every empty point of the path takes a tile standing on it.
    // The end marker is hidden first: a run with a tile on the last point would be over.
    void fillThePath() {
        tap(chainNames()[0]);
        tap(chainNames()[1]);
        tap(chainNames()[2]);
        engine::findByName("End")->setActive(false);
        game::ZumblaManager& zumbla = manager();
        for (std::int32_t index = 0; index < zumbla.lengthPath; ++index) {
            if (zumbla.unitAt(index))
                continue;
            const engine::Vec3 point = zumbla.pathVt3[static_cast<std::size_t>(index)];
            engine::Object& tile = engine::instantiate(zumbla.prefabUnit, point);
            tile.setName("bench" + std::to_string(index));
            const std::int32_t value = 1 + index % zumbla.lengthAnimalDifferent;
            tile.get<game::Zumbla_Unit>()->setData(value,
                                                   zumbla.arrSprites[static_cast<std::size_t>(value - 1)],
                                                   zumbla, zumbla.pathVt3, zumbla.lengthPath);
            tile.get<game::Zumbla_Unit>()->currentIndexPath = index + 1;
            zumbla.addUnitToArray(&tile, index);
        }
        frames(2);
    }
    std::vector<std::string> chainNames() const {
        std::vector<std::string> names;
        for (std::int32_t index = manager().lengthPath - 1; index >= 0; --index)
            if (engine::Object* tile = manager().unitAt(index))
                names.push_back(tile->name());
        return names;
    }
    std::vector<game::Zumbla_Unit*> chain() const {
        std::vector<game::Zumbla_Unit*> units;
        for (std::int32_t index = 0; index < manager().lengthPath; ++index)
            if (engine::Object* tile = manager().unitAt(index))
                units.push_back(tile->get<game::Zumbla_Unit>());
        return units;
    }

private:
    std::string root_;
    engine::HeadlessBackend backend_;
    engine::Engine engine_{&backend_};
};

void frameAfterTheFill(benchmark::State& state) {
    ZumblaBench bench;
    bench.frames(30);
    state.counters["tiles"] = static_cast<double>(bench.chain().size());
    for (auto _ : state)
        bench.frames(1);
}
BENCHMARK(frameAfterTheFill)->Unit(benchmark::kMicrosecond);

void frameOfAFullChainAndAQueue(benchmark::State& state) {
    ZumblaBench bench;
    bench.fillThePath();
    state.counters["tiles"] = static_cast<double>(bench.chain().size());
    for (auto _ : state)
        bench.frames(1);
}
BENCHMARK(frameOfAFullChainAndAQueue)->Unit(benchmark::kMicrosecond);

// The same frame with the list of what to draw that a backend rasterises (88 tiles of two pictures,
// 89 track pieces, the interface), as the windowed game builds it every frame.
void frameOfAFullChainWithItsDrawList(benchmark::State& state) {
    ZumblaBench bench;
    bench.fillThePath();
    std::vector<engine::DrawItem> items;
    engine::collectDrawItems(items);
    state.counters["items"] = static_cast<double>(items.size());
    for (auto _ : state) {
        bench.frames(1);
        engine::collectDrawItems(items);
    }
}
BENCHMARK(frameOfAFullChainWithItsDrawList)->Unit(benchmark::kMicrosecond);

// Every tile of a full chain steps back to the entry and travels one batch length again, as an
// advance makes it: 88 path tweens started and advanced by one frame.
void advanceOf88Tiles(benchmark::State& state) {
    ZumblaBench bench;
    bench.fillThePath();
    const std::vector<game::Zumbla_Unit*> units = bench.chain();
    state.counters["tweens"] = static_cast<double>(units.size());
    for (auto _ : state) {
        state.PauseTiming();
        engine::tween::advance(1);
        for (game::Zumbla_Unit* unit : units)
            unit->currentIndexPath = 0;
        state.ResumeTiming();
        for (game::Zumbla_Unit* unit : units)
            unit->moveNext(batchSize);
        engine::tween::advance(frameSeconds);
    }
}
BENCHMARK(advanceOf88Tiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
