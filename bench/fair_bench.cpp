// The fair-deal library on one core. Each benchmark times its cases one by one and reports
// percentiles as counters (in milliseconds):
//   dealFullBoard: a certified deal of the fullest board, 435 tiles, over 1,000 seeds. Target: p99 ≤ 2 ms.
//   dealAsTheGame: the same board dealt as the game deals a level (FairPlay::deal: the layout, the
//   deal, its certificate replayed on the replay board before use). Target: p99 ≤ 2 ms.
//   solveMidPlay: the search from positions of a 150-tile level that a human-like player reached
//   part-way through certified deals, each search with a budget of 2,000,000 nodes: the hint's search.
//   Target: p95 ≤ 5 ms.
//   frameSlice: one frame's share of the live verdict's search (LiveVerdict::nodesPerFrame nodes) from
//   the positions of solveMidPlay whose search takes longest. Target: max ≤ 8 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/CertifiedDeal.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/SolveJob.h"
#include "game/board/rules/FairPlay.h"
#include "game/board/rules/LiveVerdict.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/state/GameStatic.h"
#include "platform/random.h"
#include "tests/game/board/fair/FairCases.h"

namespace {

using game::fair::BoardLayout;
using game::fair::Verdict;
using test::fair::Clock;
using test::fair::millisecondsSince;

constexpr std::uint64_t solveBudget = 2'000'000;

void reportPercentiles(benchmark::State& state, std::vector<double> times) {
    const test::fair::Percentiles at = test::fair::percentilesOf(std::move(times));
    state.counters["p50_ms"] = at.p50;
    state.counters["p95_ms"] = at.p95;
    state.counters["p99_ms"] = at.p99;
    state.counters["max_ms"] = at.max;
}

const game::fair::DealDifficulty& difficultyOf(std::int64_t number) {
    return test::fair::difficulties[static_cast<std::size_t>(number)];
}

// Arguments: the difficulty (test::fair::difficulties, easiest first), and 1 for Hard's 16 or 17
// animals (else Classic's 6 to 9).
void dealFullBoard(benchmark::State& state) {
    const game::ClassicSpec spec = test::fair::fullBoard();
    const BoardLayout layout(spec);
    const game::fair::DealDifficulty& difficulty = difficultyOf(state.range(0));
    std::vector<double> times;
    for (auto _ : state)
        for (std::int32_t seed = 0; seed < test::fair::cases; ++seed) {
            engine::random::seed(static_cast<std::uint64_t>(seed));
            const std::vector<std::int32_t> pool = test::fair::poolOf(spec.lengthUnit, state.range(1) != 0);
            const Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(game::fair::DealMaker::deal(layout, pool, difficulty));
            times.push_back(millisecondsSince(start));
        }
    reportPercentiles(state, times);
}
BENCHMARK(dealFullBoard)
        ->Args({0, 0})
        ->Args({1, 0})
        ->Args({2, 0})
        ->Args({3, 0})
        ->Args({3, 1})
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);

// Arguments as dealFullBoard's.
void dealAsTheGame(benchmark::State& state) {
    const game::ClassicSpec spec = test::fair::fullBoard();
    const game::fair::DealDifficulty& difficulty = difficultyOf(state.range(0));
    const game::TypeGame mode = state.range(1) != 0 ? game::TypeGame::Unlimited : game::TypeGame::Classic;
    std::vector<double> times;
    for (auto _ : state)
        for (std::int32_t seed = 0; seed < test::fair::cases; ++seed) {
            engine::random::seed(static_cast<std::uint64_t>(seed));
            game::GameStatic::typeGame = mode;
            game::MatrixStatic::randomAnimalDifferent();
            const Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(game::FairPlay::deal(spec, difficulty));
            times.push_back(millisecondsSince(start));
        }
    game::FairPlay::end();
    reportPercentiles(state, times);
}
BENCHMARK(dealAsTheGame)->Args({3, 0})->Args({3, 1})->Iterations(3)->Unit(benchmark::kMillisecond);

// Arguments: the difficulty of the deals (as dealFullBoard's), 1 for Hard's animals, and 1 for the
// positions before a loss (positionsMidPlay).
void solveMidPlay(benchmark::State& state) {
    const game::ClassicSpec spec = test::fair::midPlayLevel();
    const BoardLayout layout(spec);
    const bool hard = state.range(1) != 0;
    std::vector<double> times;
    std::vector<double> nodes;
    std::int32_t lost = 0;
    std::int32_t unknown = 0;
    for (auto _ : state)
        for (const game::fair::Position& from : test::fair::positionsMidPlay(
                     spec, layout, difficultyOf(state.range(0)), hard, state.range(2) != 0)) {
            const Clock::time_point start = Clock::now();
            const game::fair::Solution solution = game::fair::solve(layout, from, solveBudget);
            times.push_back(millisecondsSince(start));
            nodes.push_back(static_cast<double>(solution.nodes));
            lost += solution.verdict == Verdict::NotWinnable;
            unknown += solution.verdict == Verdict::Unknown;
        }
    reportPercentiles(state, times);
    std::sort(nodes.begin(), nodes.end());
    state.counters["p95_nodes"] = nodes[nodes.size() * 95 / 100];
    state.counters["lost_share"] = static_cast<double>(lost) / static_cast<double>(times.size());
    state.counters["unknown_share"] = static_cast<double>(unknown) / static_cast<double>(times.size());
}
BENCHMARK(solveMidPlay)
        ->Args({1, 0, 0})
        ->Args({3, 0, 0})
        ->Args({3, 1, 0})
        ->Args({1, 0, 1})
        ->Args({3, 0, 1})
        ->Args({3, 1, 1})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

// Arguments as solveMidPlay's. Every slice of every search, until it answers or spends its budget.
void frameSlice(benchmark::State& state) {
    const game::ClassicSpec spec = test::fair::midPlayLevel();
    const BoardLayout layout(spec);
    const bool hard = state.range(1) != 0;
    std::vector<double> times;
    for (auto _ : state)
        for (const game::fair::Position& from : test::fair::positionsMidPlay(
                     spec, layout, difficultyOf(state.range(0)), hard, state.range(2) != 0)) {
            game::fair::SolveJob job(layout, from);
            while (job.verdict() == Verdict::Unknown && job.nodes() < game::LiveVerdict::nodesPerPosition) {
                const Clock::time_point start = Clock::now();
                job.run(game::LiveVerdict::nodesPerFrame);
                times.push_back(millisecondsSince(start));
            }
        }
    reportPercentiles(state, times);
    state.counters["slices"] = static_cast<double>(times.size());
}
BENCHMARK(frameSlice)->Args({3, 0, 1})->Args({3, 1, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
