// Whether the level in play can still be won, and the hint. After every step of the level (a tap, a
// booster, an undo, a redo) an exact search (fair::SolveJob) from the board as it stands runs a slice
// a frame until it answers; meanwhile the verdict is unknown, and so it stays when the search spends
// its whole budget without an answer: the hint then says nothing rather than something wrong.
//
// Lines known to win are kept with the position they start from: the deal's certificate, a certified
// shuffle's, an auto-match's choice, every answer of the search. A tap that follows one keeps it, so
// a player who follows the hint gets the next one at once, and a step taken back finds its line again.
//
// When the board can no longer be won, the search looks back through the level's history by halves
// for the nearest earlier board that can: a tap never turns a lost board into one that can be won,
// so along taps the boards that can be won all come before those that cannot. (A booster can; then
// the number found is one that works, not always the least.)
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/board/fair/Position.h"

namespace game {

class LiveVerdict {
public:
    LiveVerdict() = delete;

    // A node costs 150 to 600 ns on the desktop: a slice stays within a few milliseconds of a frame.
    static constexpr std::uint64_t nodesPerFrame = 3000;
    // The most nodes spent on one position before its verdict is left unknown.
    static constexpr std::uint64_t nodesPerPosition = 1'000'000;

    // One frame's share: follows the board to its latest step, then searches at most `nodes` nodes.
    static void think(std::uint64_t nodes = nodesPerFrame);

    // A new level, whose deal wins along `certificate` from `start` (empty for a plain deal).
    static void restart(fair::Position start, std::vector<std::int32_t> certificate);
    // A line of taps that wins from `from`.
    static void know(fair::Position from, std::vector<std::int32_t> line);
    // A line known to win from `from`, if any.
    static std::optional<std::vector<std::int32_t>> knownLine(const fair::Position& from);
    // The level left.
    static void forget();

    // True or false once known; unknown too while the board differs from the one the last think() saw.
    static std::optional<bool> winnable();
    // A free tile whose tap keeps the board winnable: the next tap of a winning line.
    static std::optional<std::int32_t> hint();
    // How many undos lead back to a board that can be won: 0 while this one can; unknown until found.
    static std::optional<std::int32_t> undoToWinnable();

    // The hint button's presses in this level.
    static void countHint();
    static std::int32_t hints();
};

}  // namespace game
