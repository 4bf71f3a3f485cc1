// One frame of tweens at full capacity: 1250 running tweens of every kind on objects under six panels.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/objects.h"
#include "platform/tween.h"
#include "tests/alloc/CountingAllocator.h"

namespace {

using namespace engine;

constexpr int tweenCount = 1250;
constexpr int panelCount = 6;
// Long enough that no tween finishes while the benchmark runs.
constexpr float duration = 1e6f;

// The remainder of i picks the kind, so consecutive indexes cycle through all nine: of 1250
// tweens, kinds 0 to 7 get 139 each and kind 8 gets 138. Cases 6 to 8 also add the component they
// animate, so each call needs a target of its own.
void startTween(int i, Object& target) {
    switch (i % 9) {
        case 0:
            tween::move(target, {1, 2, 0}, duration);
            break;
        case 1:
            tween::moveX(target, 3, duration);
            break;
        case 2:
            tween::moveY(target, -3, duration).ease(tween::Ease::Linear);
            break;
        case 3:
            tween::movePath(target, {{0, 1, 0}, {1, 1, 0}, {1, 2, 0}}, duration).ease(tween::Ease::Linear);
            break;
        case 4:
            tween::rotate(target, -720, duration, tween::RotateMode::FastBeyond360);
            break;
        case 5:
            tween::scale(target, {1.3f, 1.3f, 1.3f}, duration);
            break;
        case 6:
            tween::fade(target.add<CanvasGroup>(), 0, duration);
            break;
        case 7:
            tween::color(target.add<Image>(), Color{1, 1, 1, 1}, duration);
            break;
        case 8:
            tween::fill(target.add<Image>(), 0, duration).ease(tween::Ease::Linear);
            break;
    }
}

void BM_AdvanceRunningTweensByOneFrame(benchmark::State& state) {
    Engine engine;
    tween::setCapacity(tweenCount, 50);
    std::vector<Object*> panels;
    for (int p = 0; p < panelCount; ++p) {
        Object& panel = createObject("panel");
        panel.setLocalPosition({0, static_cast<float>(p), 0});
        panels.push_back(&panel);
    }
    // Tile i hangs under panel i % 6, so tile 8 goes to panel 2 and runs a fill. Panels 0 and 1
    // hold 209 tiles, the others 208.
    for (int i = 0; i < tweenCount; ++i)
        startTween(i, createObject("tile", panels[i % panelCount]));
    // This first step stays outside both the timing and the allocation count, which starts below.
    tween::advance(1 / 60.f);

    long allocationsBefore = test::allocations.load();
    // Calling advance directly, rather than a whole engine frame, keeps other frame work out of
    // the figure.
    for (auto _ : state)
        tween::advance(1 / 60.f);
    state.counters["allocations/frame"] = static_cast<double>(test::allocations.load() - allocationsBefore) /
                                          static_cast<double>(state.iterations());
    // A tween would need about 60 million of these steps to finish, so a count below 1250 means
    // the load was not the intended one.
    state.counters["running"] = tween::activeCount();
}
BENCHMARK(BM_AdvanceRunningTweensByOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
