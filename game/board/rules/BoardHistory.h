// The steps of the board level in play, for undo and redo: a tile tapped, an auto-match, a shuffle.
// Each step keeps the board as it stood before it and as it stood after it; an undo restores the
// one, a redo the other, through BoardState::restore. There is no limit to how far back an undo goes;
// a new step drops what could have been done again. Leaving the level (MatrixStatic::deleteAllMatrix)
// forgets it all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/board/rules/BoardState.h"

namespace game {

class BoardHistory {
public:
    BoardHistory() = delete;

    // A step just done: the board before it, and the board as it stands now.
    static void record(BoardState before);
    // False, changing nothing, when there is no step to take back or to do again.
    static bool undo();
    static bool redo();

    static std::size_t undoable();
    static std::size_t redoable();
    // Steps taken back in this level.
    static std::int32_t undos();
    // The board as it stood `steps` undos back, 1 … undoable().
    static const BoardState& before(std::size_t steps);
    // Goes up with every step recorded, taken back or done again, and when the history is cleared:
    // a watcher that saw the same number saw the same board.
    static std::uint64_t changes();

    static void clear();

private:
    struct Step {
        BoardState before;
        BoardState after;
    };

    static inline std::vector<Step> done_;
    static inline std::vector<Step> undone_;
    static inline std::int32_t undos_ = 0;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace game
