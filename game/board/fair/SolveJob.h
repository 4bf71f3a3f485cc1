// An exact search for a winning play of the board rules without boosters: only free tiles are tapped,
// a tapped tile waits in the seven-slot tray, three alike vanish, and a tap that leaves seven tiles
// waiting loses (a tap that completes three never does, even into the seventh slot).
//
// Depth first over the free tiles, from any position. The moves are ordered by a rule of thumb
// (complete a three, then pair, then open an animal with copies free; tiles that free others first),
// which only decides what is tried first. Two cuts are exact: a position already known lost is not
// searched again (DeadPositions), and a free tile is not tried when another free tile of its animal
// lies on all that it lies on, since taking that one instead leaves the same tray and a board at
// least as open. The search restarts from the top with a growing node budget and a shuffled order,
// keeping what it learnt of lost positions, so that one unlucky early choice cannot hold it for long.
//
// A job runs in slices: run(nodes) goes on where the last slice stopped, so a frame can spend a
// bounded time on it. The verdict is Winnable with a line of taps, NotWinnable only once every play
// has been ruled out, and Unknown while neither is known, however many nodes were spent.
#pragma once

#include <cstdint>
#include <vector>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/DeadPositions.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/TileSet.h"

namespace game::fair {

enum class Verdict { Unknown, Winnable, NotWinnable };

class SolveJob {
public:
    // The layout must outlive the job.
    SolveJob(const BoardLayout& layout, const Position& from);

    // Searches at most `nodes` more positions; the verdict so far.
    Verdict run(std::uint64_t nodes);
    Verdict verdict() const { return verdict_; }
    // When Winnable: the taps, tile indices from the position on, that clear the board.
    const std::vector<std::int32_t>& line() const { return line_; }
    // Positions entered so far, over all slices.
    std::uint64_t nodes() const { return nodes_; }

private:
    struct Frame {
        std::uint32_t begin;  // this position's moves in moves_, best first
        std::uint32_t next;
        std::uint32_t end;
        std::int32_t tile;  // the tap that led here; -1 for the starting position
    };
    struct LegalTap {
        std::int32_t tile;
        std::int32_t lyingOn;           // tiles on the board it lies on
        std::int32_t sameAnimalBefore;  // the legal tap of its animal listed before it, or -1
    };
    struct Candidate {
        std::int32_t score;
        std::int32_t tile;
    };

    void take(std::int32_t tile);
    void untake(std::int32_t tile);
    void enter(std::int32_t tile);
    void restart();
    bool outdone(std::size_t i) const;
    bool liesOnAllOf(std::int32_t wide, std::int32_t narrow) const;
    std::int32_t score(std::int32_t tile);
    void win(std::int32_t lastTile);

    const BoardLayout& layout_;
    std::vector<std::uint64_t> zobrist_;
    std::vector<std::int32_t> value_;
    std::vector<std::int32_t> blockers_;  // per tile on the board: covering tiles still on the board
    std::vector<std::int32_t> freeOf_;    // per animal: free tiles
    std::vector<std::int32_t> waiting_;   // per animal: tiles in the tray, 0 … 2
    TileSet taken_;
    TileSet free_;
    std::int32_t fill_ = 0;
    std::int32_t left_ = 0;
    std::uint64_t hash_ = 0;

    DeadPositions dead_;
    std::vector<Frame> stack_;
    std::vector<std::int32_t> moves_;
    std::vector<LegalTap> legal_;  // the current position's taps that keep the tray from filling
    std::vector<std::int32_t> lastOfAnimal_;  // per animal: its last tap in legal_, while they are listed
    std::vector<Candidate> candidates_;

    std::uint64_t noise_;  // the state of the restarts' own generator
    std::int32_t noiseSpan_ = 0;
    std::uint64_t restartBudget_;
    std::uint64_t restartNodes_ = 0;
    std::uint64_t nodes_ = 0;
    Verdict verdict_ = Verdict::Unknown;
    std::vector<std::int32_t> line_;
};

// A whole search within one budget.
struct Solution {
    Verdict verdict = Verdict::Unknown;
    std::vector<std::int32_t> line;
    std::uint64_t nodes = 0;
};
Solution solve(const BoardLayout& layout, const Position& from, std::uint64_t budget);

}  // namespace game::fair
