// The cases the fair-deal library is timed on, shared by the desktop benchmark (bench/fair_bench.cpp)
// and the browser's timing page (tests/web/fair_speed.cpp), so that both time the same work: boards of
// centred squares, the game's pools of animals, and positions a human-like player reaches part-way
// through certified deals. Only the fair-play library and engine::random: it builds for the browser
// on its own.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/CertifiedDeal.h"
#include "game/board/fair/DealDifficulty.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/ReplayBoard.h"
#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/LayerGrid.h"
#include "platform/random.h"

namespace test::fair {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t cases = 1000;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Percentiles {
    double p50;
    double p95;
    double p99;
    double max;
};

inline Percentiles percentilesOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    auto at = [&](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    return {at(0.50), at(0.95), at(0.99), times.back()};
}

// On each layer the centred square of the given side.
inline game::ClassicSpec squaresLevel(const std::array<std::int32_t, game::ClassicSpec::layerCount>& sides) {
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

// What the cases are dealt at, by number: the easiest deal, the widest tray, the widest tray with every
// tap a sweep, and the hardest (a greedy player's worst of four of those).
inline constexpr std::array<game::fair::DealDifficulty, 4> difficulties{{
        game::fair::DealDifficulty::easiest(),
        {game::fair::DealDifficulty::mostTrayCap, 0, 1},
        {game::fair::DealDifficulty::mostTrayCap, game::fair::DealDifficulty::mostSweep, 1},
        game::fair::DealDifficulty::hardest(),
}};
constexpr std::size_t hardestCase = difficulties.size() - 1;

// Every cell of every layer: 435 tiles.
inline game::ClassicSpec fullBoard() {
    return squaresLevel({9, 8, 9, 8, 9, 8});
}

// 150 tiles on six layers.
inline game::ClassicSpec midPlayLevel() {
    return squaresLevel({7, 6, 6, 4, 3, 2});
}

// The animals a level of `tiles` tiles is dealt, as the board-mode rows draw their number (Classic 6
// to 9, Hard 16 or 17) and BoardFill::pool lays them out: 1, 1, 1, 2, 2, 2, … again and again.
inline std::vector<std::int32_t> poolOf(std::int32_t tiles, bool hard) {
    const std::int32_t animals = hard ? engine::random::range(16, 18) : engine::random::range(6, 10);
    std::vector<std::int32_t> pool(static_cast<std::size_t>(tiles));
    for (std::int32_t i = 0; i < tiles; ++i)
        pool[static_cast<std::size_t>(i)] = i % (3 * animals) / 3 + 1;
    return pool;
}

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
            std::int32_t& waiting =
                    waiting_[static_cast<std::size_t>(values_[static_cast<std::size_t>(tile)])];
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
            const std::int32_t waiting =
                    waiting_[static_cast<std::size_t>(values_[static_cast<std::size_t>(tile)])];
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

// Positions of the human-like player's plays of certified deals at `difficulty`: after 10 % to 90 % of
// the tiles (plays lost before are dealt again), or, `beforeLoss`, five taps before a play that was
// lost ended (plays won are dealt again), where an undo would look for the last winnable one.
inline std::vector<game::fair::Position> positionsMidPlay(const game::ClassicSpec& spec,
                                                          const game::fair::BoardLayout& layout,
                                                          const game::fair::DealDifficulty& difficulty,
                                                          bool hard, bool beforeLoss) {
    engine::random::seed(7);
    std::vector<game::fair::Position> positions;
    while (positions.size() < cases) {
        const game::fair::CertifiedDeal deal =
                game::fair::DealMaker::deal(layout, poolOf(spec.lengthUnit, hard), difficulty);
        HumanLikePlayer player(spec, deal.values);
        const std::int32_t taps =
                beforeLoss ? spec.lengthUnit
                           : engine::random::range(spec.lengthUnit / 10, spec.lengthUnit * 9 / 10);
        if (player.play(taps) == beforeLoss)
            continue;
        std::vector<std::int32_t> played = player.played();
        if (beforeLoss)
            played.resize(played.size() - std::min<std::size_t>(played.size(), 5));
        positions.push_back(game::fair::Position::afterTaps(player.values(), played));
    }
    return positions;
}

}  // namespace test::fair
