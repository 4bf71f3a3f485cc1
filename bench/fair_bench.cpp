// The fair-deal library on one core. Each benchmark times its cases one by one and reports
// percentiles as counters (in milliseconds):
//   dealFullBoard: a certified deal of the fullest board, 435 tiles, over 1,000 seeds. Target: p99 ≤ 2 ms.
//   solveMidPlay: the search from positions of a 150-tile level that a human-like player reached
//   part-way through certified deals, each search with a budget of 2,000,000 nodes. Target: p95 ≤ 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/CertifiedDeal.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/ReplayBoard.h"
#include "game/board/fair/SolveJob.h"
#include "game/board/levels/LayerGrid.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/state/GameStatic.h"
#include "platform/random.h"

namespace {

using game::fair::BoardLayout;
using game::fair::Verdict;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t seeds = 1000;
constexpr std::uint64_t solveBudget = 2'000'000;

// On each layer the centred square of the given side.
game::ClassicSpec squaresLevel(const std::array<std::int32_t, game::ClassicSpec::layerCount>& sides) {
    game::ClassicSpec spec;
    spec.lengthUnit = 0;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k) {
        const std::int32_t n = game::layerSide(k);
        const std::int32_t side = sides[static_cast<std::size_t>(k)];
        const std::int32_t first = (n - side) / 2;
        std::vector<std::int32_t>& cells = spec.layer(k);
        cells.clear();
        for (std::int32_t x = first; x < first + side; ++x)
            for (std::int32_t y = first; y < first + side; ++y)
                cells.push_back(x * n + y);
        spec.lengthUnit += side * side;
    }
    return spec;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void reportPercentiles(benchmark::State& state, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    auto at = [&](double share) { return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p95_ms"] = at(0.95);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back();
}

// The animals the board controller deals to `tiles` tiles in `mode`.
std::vector<std::int32_t> poolFor(game::TypeGame mode, std::int32_t tiles) {
    game::GameStatic::typeGame = mode;
    game::MatrixStatic::randomAnimalDifferent();
    return game::BoardFill::dealValues(tiles);
}

// Arguments: the tray cap, and 1 for Hard's 16 or 17 animals (else Classic's 6 to 9).
void dealFullBoard(benchmark::State& state) {
    const game::ClassicSpec spec = squaresLevel({9, 8, 9, 8, 9, 8});
    const BoardLayout layout(spec);
    const auto trayCap = static_cast<std::int32_t>(state.range(0));
    const game::TypeGame mode = state.range(1) != 0 ? game::TypeGame::Unlimited : game::TypeGame::Classic;
    std::vector<double> times;
    for (auto _ : state)
        for (std::int32_t seed = 0; seed < seeds; ++seed) {
            engine::random::seed(static_cast<std::uint64_t>(seed));
            const std::vector<std::int32_t> pool = poolFor(mode, spec.lengthUnit);
            const Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(game::fair::DealMaker::deal(layout, pool, trayCap));
            times.push_back(millisecondsSince(start));
        }
    reportPercentiles(state, times);
}
BENCHMARK(dealFullBoard)->Args({2, 0})->Args({4, 0})->Args({6, 0})->Args({4, 1})->Iterations(3)->Unit(benchmark::kMillisecond);

// A player who taps only free tiles: one that completes a three if any, else one that pairs, else one
// of a new animal, and never the one that fills the tray while another is left; at random among equals.
class HumanLikePlayer {
public:
    HumanLikePlayer(const game::ClassicSpec& spec, std::vector<std::int32_t> values)
        : board_(spec, values), values_(std::move(values)), waiting_(values_.size() + 1, 0) {}

    // Plays `taps` taps, or fewer if the play ends first; false when it was lost.
    bool play(std::int32_t taps) {
        for (std::int32_t tap = 0; tap < taps && !board_.cleared(); ++tap) {
            if (board_.lost())
                return false;
            const std::int32_t tile = choose();
            board_.tap(tile);
            played_.push_back(tile);
            std::int32_t& waiting = waiting_[static_cast<std::size_t>(values_[static_cast<std::size_t>(tile)])];
            waiting = (waiting + 1) % 3;
        }
        return !board_.lost();
    }
    const std::vector<std::int32_t>& played() const { return played_; }
    const std::vector<std::int32_t>& values() const { return values_; }

private:
    std::int32_t choose() {
        std::int32_t bestRank = -1;
        best_.clear();
        for (std::int32_t tile = 0; tile < board_.tileCount(); ++tile) {
            if (!board_.isFree(tile))
                continue;
            const std::int32_t waiting = waiting_[static_cast<std::size_t>(values_[static_cast<std::size_t>(tile)])];
            const std::int32_t rank = waiting == 2 ? 3 : board_.waiting() == 6 ? 0 : waiting + 1;
            if (rank > bestRank) {
                bestRank = rank;
                best_.clear();
            }
            if (rank == bestRank)
                best_.push_back(tile);
        }
        return best_[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(best_.size())))];
    }

    game::fair::ReplayBoard board_;
    std::vector<std::int32_t> values_;
    std::vector<std::int32_t> waiting_;
    std::vector<std::int32_t> played_;
    std::vector<std::int32_t> best_;
};

// Arguments: the tray cap of the deals, 1 for Hard's animals, and where the positions are taken:
// 0 after 10 % to 90 % of the tiles (plays lost before are dealt again), 1 five taps before a play
// that was lost ended (plays won are dealt again), where an undo would look for the last winnable one.
void solveMidPlay(benchmark::State& state) {
    const game::ClassicSpec spec = squaresLevel({7, 6, 6, 4, 3, 2});
    const BoardLayout layout(spec);
    const auto trayCap = static_cast<std::int32_t>(state.range(0));
    const game::TypeGame mode = state.range(1) != 0 ? game::TypeGame::Unlimited : game::TypeGame::Classic;
    const bool beforeLoss = state.range(2) != 0;
    std::vector<double> times;
    std::vector<double> nodes;
    std::int32_t lost = 0;
    std::int32_t unknown = 0;
    for (auto _ : state) {
        engine::random::seed(7);
        while (times.size() < seeds) {
            const game::fair::CertifiedDeal deal =
                    game::fair::DealMaker::deal(layout, poolFor(mode, spec.lengthUnit), trayCap);
            HumanLikePlayer player(spec, deal.values);
            const std::int32_t taps =
                    beforeLoss ? spec.lengthUnit : engine::random::range(spec.lengthUnit / 10, spec.lengthUnit * 9 / 10);
            if (player.play(taps) == beforeLoss)
                continue;
            std::vector<std::int32_t> played = player.played();
            if (beforeLoss)
                played.resize(played.size() - std::min<std::size_t>(played.size(), 5));
            const game::fair::Position from = game::fair::Position::afterTaps(player.values(), played);
            const Clock::time_point start = Clock::now();
            const game::fair::Solution solution = game::fair::solve(layout, from, solveBudget);
            times.push_back(millisecondsSince(start));
            nodes.push_back(static_cast<double>(solution.nodes));
            lost += solution.verdict == Verdict::NotWinnable;
            unknown += solution.verdict == Verdict::Unknown;
        }
    }
    reportPercentiles(state, times);
    std::sort(nodes.begin(), nodes.end());
    state.counters["p95_nodes"] = nodes[nodes.size() * 95 / 100];
    state.counters["lost_share"] = static_cast<double>(lost) / static_cast<double>(times.size());
    state.counters["unknown_share"] = static_cast<double>(unknown) / static_cast<double>(times.size());
}
BENCHMARK(solveMidPlay)
        ->Args({4, 0, 0})
        ->Args({6, 0, 0})
        ->Args({6, 1, 0})
        ->Args({4, 0, 1})
        ->Args({6, 1, 1})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
