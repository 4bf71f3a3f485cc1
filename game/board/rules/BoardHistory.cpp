// Recording, taking back and doing again the steps of a board level.
#include "game/board/rules/BoardHistory.h"

#include <utility>

#include "game/state/PlayRecords.h"

namespace game {

// Keeps two stacks of steps, whose backs are the next step to undo and the next to redo. Undo and
// redo move one step across and restore the matching side of it, while a new step empties the redo
// stack. Every change to either stack raises changes_, which LiveVerdict compares to notice that
// the board has moved on.
void BoardHistory::record(BoardState before) {
    done_.push_back({std::move(before), BoardState::capture()});
    undone_.clear();
    ++changes_;
}

bool BoardHistory::undo() {
    if (done_.empty())
        return false;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    ++undos_;
    ++changes_;
    PlayRecords::undoUsed();
    // The step was moved out of done_ above, so its board is read from its new place in undone_.
    undone_.back().before.restore();
    return true;
}

bool BoardHistory::redo() {
    if (undone_.empty())
        return false;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    ++changes_;
    done_.back().after.restore();
    return true;
}

std::size_t BoardHistory::undoable() {
    return done_.size();
}

std::size_t BoardHistory::redoable() {
    return undone_.size();
}

std::int32_t BoardHistory::undos() {
    return undos_;
}

const BoardState& BoardHistory::before(std::size_t steps) {
    // With 5 steps done, steps 1 reads index 4, the latest, and 5 reads index 0, the level's
    // first.
    return done_[done_.size() - steps].before;
}

std::uint64_t BoardHistory::changes() {
    return changes_;
}

void BoardHistory::clear() {
    done_.clear();
    undone_.clear();
    undos_ = 0;
    // The number goes on rising instead of returning to 0, so one seen in the last level does not
    // come up again.
    ++changes_;
    BoardState::forgetCounters();
}

}  // namespace game
