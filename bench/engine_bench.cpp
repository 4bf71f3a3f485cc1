// Engine hot paths: building and removing a board's worth of UI objects, and one idle-ish frame.
#include <benchmark/benchmark.h>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/tween.h"

namespace {

constexpr float frame = 1.0f / 60;

// A tile as the board makes it: a fader with a plate, a picture and a tap target.
engine::Object& makeTile(engine::Object& panel) {
    engine::Object& tile = engine::createObject("tile", &panel);
    tile.add<engine::CanvasGroup>();
    tile.add<engine::Image>();
    tile.add<engine::Button>();
    engine::Object& animal = engine::createObject({}, &tile);
    animal.add<engine::Image>();
    return tile;
}

// 435 cells (three 9 × 9 and three 8 × 8 layers) under six grid panels, then all destroyed.
void createAndDestroyBoard(benchmark::State& state) {
    engine::Engine engine;
    engine::createObject("camera").add<engine::Camera>().orthographicSize = 8.5f;
    for (auto _ : state) {
        std::vector<engine::Object*> panels;
        engine.build([&] {
            for (int layer = 0; layer < 6; ++layer) {
                int side = layer % 2 == 0 ? 9 : 8;
                engine::Object& panel = engine::createObject("panelMatrix" + std::to_string(layer));
                auto& grid = panel.add<engine::GridLayout>();
                grid.columns = side;
                for (int cell = 0; cell < side * side; ++cell)
                    makeTile(panel);
                panels.push_back(&panel);
            }
        });
        for (engine::Object* panel : panels)
            engine::destroy(*panel);
        engine.frame(frame);
    }
}
BENCHMARK(createAndDestroyBoard)->Unit(benchmark::kMicrosecond);

class Mover : public engine::Script {
public:
    void update() override {
        engine::Vec3 position = object().local().position;
        position.x += engine::deltaTime() * 0.01f;
        object().setLocalPosition(position);
    }
};

// 500 live objects: rising world tiles one unit apart (as in Endless) with colliders, scripts and
// tweens, and a panel of UI tiles.
void headlessFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::createObject("camera").add<engine::Camera>().orthographicSize = 8.5f;
    for (int i = 0; i < 250; ++i) {
        engine::Object& tile = engine::createObject("Unit");
        tile.setLocalPosition({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 12, 0});
        tile.add<engine::SpriteRenderer>();
        tile.add<engine::BoxCollider>().size = {0.9f, 0.9f};
        tile.add<Mover>();
        // All rise at the same speed, as Endless lines do, for longer than any run of the benchmark.
        float rise = 1e5f;
        engine::tween::moveY(tile, tile.local().position.y + rise / 3, rise)
                .ease(engine::tween::Ease::Linear);
    }
    engine::Object& panel = engine::createObject("panel");
    panel.add<engine::GridLayout>().columns = 10;
    for (int i = 0; i < 250; ++i)
        makeTile(panel);
    engine.frame(frame);
    for (auto _ : state)
        engine.frame(frame);
}
BENCHMARK(headlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
