// The board scene "GameClassic" on a full board (every cell of the six layers holds a tile, 435 in
// all): building it, one frame of play without and with a tap (any free tile, which sets the live
// verdict searching, or the hinted one, whose winning line it keeps), with the focus ring showing and
// with a key that moves it, and one software-rendered frame beside a copy of one frame's pixels. One
// frame of play on a board of 51 tiles shows what the idle frame owes to the tile count.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameContent.h"
#include "game/board/levels/ClassicSpec.h"
#include "game/board/rules/FairPlay.h"
#include "game/board/rules/LiveVerdict.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/board/scene/ClassicManager.h"
#include "game/state/GameStatic.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input.h"
#include "platform/json.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/storage.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr std::int32_t fullBoard = 435;

// A folder of its own: the packaged resources linked in, Classic level 1 of `tiles` tiles (the first
// cells of each layer, bottom layer first: all of them for a full board), and saves that have seen the
// tutorial.
struct BenchFolders {
    std::string root;

    explicit BenchFolders(std::int32_t tiles) {
        std::string pattern = (std::filesystem::temp_directory_path() / "classic-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(root + "/resources/LevelClassic");
        std::filesystem::create_directories(root + "/data");
        for (const auto& entry : std::filesystem::directory_iterator(TS_RESOURCES_DIR))
            if (entry.path().filename() != "LevelClassic")
                std::filesystem::create_symlink(
                        entry.path(), std::filesystem::path(root) / "resources" / entry.path().filename());
        game::ClassicSpec full;
        full.lengthUnit = 0;
        for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k) {
            const std::int32_t side = game::layerSide(k);
            full.layer(k).clear();
            for (std::int32_t cell = 0; cell < side * side && full.lengthUnit < tiles; ++cell) {
                full.layer(k).push_back(cell);
                ++full.lengthUnit;
            }
        }
        std::ofstream(root + "/resources/LevelClassic/1.json") << engine::json::write(full);
        std::ofstream(root + "/data/Tutorial.json") << R"({"hasShowTutorial":true})";
        engine::setResourcesFolder(root + "/resources");
        engine::storage::setDataFolder(root + "/data");
        engine::random::seed(3);
    }
    ~BenchFolders() { std::filesystem::remove_all(root); }
};

// The game from its home screen, with Classic level 1 as the level to play.
class BoardBench {
public:
    explicit BoardBench(std::int32_t tiles = fullBoard) : folders_(tiles) {
        game::GameStatic::resetForTests();
        game::registerGameContent();
        engine::registerScene("BenchEmpty", [] {});
        engine_.startWith("Home");
        frames(2);
        game::GameStatic::typeGame = game::TypeGame::Classic;
    }
    ~BoardBench() {
        game::MatrixStatic::deleteAllMatrix();
        game::GameStatic::resetForTests();
    }

    // From the request to the end of the scene's first frame: the build ends the requesting frame. The
    // folder holds level 1 alone, so a win (which moves the counter on) plays it again.
    void enterBoard() {
        game::GameStatic::dataSpec->levelClassic = 1;
        engine::loadScene("GameClassic");
        frames(2);
    }
    void leaveBoard() {
        engine::findByName("ClassicManager")->get<game::ClassicManager>()->clickButtonQuit();
        engine::loadScene("BenchEmpty");
        frames(1);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine_.frame(frameSeconds);
    }
    void settle() { frames(60); }
    engine::HeadlessBackend& backend() { return backend_; }

private:
    BenchFolders folders_;
    engine::HeadlessBackend backend_;
    engine::Engine engine_{&backend_};
};

// The first free tile of the board, top layer first, or nullptr once the level is over.
engine::Object* firstFreeTile() {
    if (!game::GameStatic::isClickable)
        return nullptr;
    for (std::int32_t k = game::ClassicSpec::layerCount - 1; k >= 0; --k) {
        const auto& values = *game::MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
        const auto& objects = *game::MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(k)];
        for (std::int32_t x = 0; x < values.side(); ++x)
            for (std::int32_t y = 0; y < values.side(); ++y)
                if (values.at(x, y) > 0 &&
                    game::MatrixStatic::unitOf(*objects.at(x, y)).canvasGroup->interactable)
                    return objects.at(x, y).get();
    }
    return nullptr;
}

void buildGameClassicFullBoard(benchmark::State& state) {
    BoardBench bench;
    bench.enterBoard();
    for (auto _ : state) {
        state.PauseTiming();
        bench.leaveBoard();
        state.ResumeTiming();
        bench.enterBoard();
    }
}
BENCHMARK(buildGameClassicFullBoard)->Unit(benchmark::kMillisecond);

void frameOfARunningBoardOf(benchmark::State& state, std::int32_t tiles) {
    BoardBench bench(tiles);
    bench.enterBoard();
    bench.settle();
    for (auto _ : state)
        bench.frames(1);
}

void frameOfARunningBoard(benchmark::State& state) {
    frameOfARunningBoardOf(state, fullBoard);
}
BENCHMARK(frameOfARunningBoard)->Unit(benchmark::kMicrosecond);

void frameOfARunningBoardOf51Tiles(benchmark::State& state) {
    frameOfARunningBoardOf(state, 51);
}
BENCHMARK(frameOfARunningBoardOf51Tiles)->Unit(benchmark::kMicrosecond);

// The tile the hint shows, or nullptr while there is none (the level over, or the verdict unknown).
engine::Object* hintedTile() {
    if (!game::GameStatic::isClickable)
        return nullptr;
    const std::optional<std::int32_t> tile = game::LiveVerdict::hint();
    return tile ? &game::FairPlay::tileObject(*tile) : nullptr;
}

// Each frame takes one tile by a real tap; a level that ends is played again, untimed.
void frameOfARunningBoardWithATapOn(benchmark::State& state, engine::Object* (*choice)()) {
    BoardBench bench;
    bench.enterBoard();
    bench.settle();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Object* tile = choice();
        if (!tile) {
            bench.leaveBoard();
            bench.enterBoard();
            bench.settle();
            tile = choice();
        }
        const engine::Vec2 pixel = engine::worldToScreen(tile->position());
        state.ResumeTiming();
        engine::input::pointerDown(pixel);
        engine::input::pointerUp(pixel);
        bench.frames(1);
    }
}

// The first free tile: a tap off the winning line, so the frame spends its slice of the new search.
void frameOfARunningBoardWithATap(benchmark::State& state) {
    frameOfARunningBoardWithATapOn(state, firstFreeTile);
}
BENCHMARK(frameOfARunningBoardWithATap)->Unit(benchmark::kMicrosecond);

// The hinted tile: the verdict keeps its line, so the frame is the tap, its tweens and the board's rules.
void frameOfARunningBoardWithATapOnTheHint(benchmark::State& state) {
    frameOfARunningBoardWithATapOn(state, hintedTile);
}
BENCHMARK(frameOfARunningBoardWithATapOnTheHint)->Unit(benchmark::kMicrosecond);

// The ring shown by a key and left on its tile: each frame it follows the tile and looks for a
// panel's first button coming into reach.
void frameOfARunningBoardWithTheFocusRing(benchmark::State& state) {
    BoardBench bench;
    bench.enterBoard();
    bench.settle();
    engine::input::keyDown(engine::input::Key::Right);
    bench.settle();
    for (auto _ : state)
        bench.frames(1);
}
BENCHMARK(frameOfARunningBoardWithTheFocusRing)->Unit(benchmark::kMicrosecond);

// Each frame a direction key moves the ring, right and left in turn: every target of the board is
// looked for and hit-tested.
void frameOfARunningBoardWithAKeyMove(benchmark::State& state) {
    BoardBench bench;
    bench.enterBoard();
    bench.settle();
    engine::input::keyDown(engine::input::Key::Right);
    bench.settle();
    bool right = true;
    for (auto _ : state) {
        engine::input::keyDown(right ? engine::input::Key::Right : engine::input::Key::Left);
        right = !right;
        bench.frames(1);
    }
}
BENCHMARK(frameOfARunningBoardWithAKeyMove)->Unit(benchmark::kMicrosecond);

void softwareRenderFullBoard(benchmark::State& state) {
    BoardBench bench;
    bench.enterBoard();
    bench.settle();
    bench.backend().present();
    bench.backend().setRenderEveryFrame(true);
    bench.backend().present();  // decodes every picture once
    for (auto _ : state)
        bench.backend().present();
}
BENCHMARK(softwareRenderFullBoard)->Unit(benchmark::kMillisecond);

// The yardstick of the frame above: one 1080 × 1920 frame of 32-bit pixels copied whole.
void copyOfOneFrame(benchmark::State& state) {
    const std::size_t bytes = std::size_t{1080} * 1920 * 4;
    std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(copyOfOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
