// The greedy player's play, on counts of the tiles waiting and free per animal.
#include "game/board/fair/GreedyPlay.h"

#include <algorithm>
#include <vector>

#include "game/board/fair/Slot.h"

namespace game::fair {

namespace {

// Plays a position greedily and counts the taps made before one fills the tray. The constructor
// turns the position into counts per animal and, for each tile, the number of tiles still lying on
// it. Each round scores the free tiles, takes the best and lowers the counts of the tiles beneath,
// which become free at zero. The next choice rests on these counts, so a tap must bring them all
// up to date.
constexpr std::int32_t traySlots = 7;

class GreedyPlayer {
public:
    GreedyPlayer(const BoardLayout& layout, const Position& from) : layout_(layout), values_(from.values) {
        std::int32_t animals = 1;
        // The count arrays are sized by the highest animal on the board or in the tray; the values
        // of taken tiles are not read.
        for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile)
            if (!from.taken.test(tile))
                animals = std::max(animals, values_[slot(tile)] + 1);
        for (std::int32_t animal : from.tray)
            animals = std::max(animals, animal + 1);
        waiting_.assign(slot(animals), 0);
        freeOf_.assign(slot(animals), 0);
        for (std::int32_t animal : from.tray) {
            ++waiting_[slot(animal)];
            ++fill_;
        }
        blockers_.assign(slot(layout.tileCount()), 0);
        for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile) {
            onBoard_.push_back(!from.taken.test(tile));
            if (!onBoard_.back())
                continue;
            // Only tiles still on the board block, so a position part-way through a play starts
            // with the right tiles free.
            layout.coveredBy(tile).forEach(
                    [&](std::int32_t above) { blockers_[slot(tile)] += !from.taken.test(above); });
            if (blockers_[slot(tile)] == 0)
                free(tile);
        }
    }

    std::int32_t play(std::int32_t atMost) {
        std::int32_t taken = 0;
        while (!free_.empty() && taken < atMost) {
            // The tap that fills the tray ends the play and is not counted.
            if (!take(best()))
                return taken;
            ++taken;
        }
        return taken;
    }

private:
    void free(std::int32_t tile) {
        free_.push_back(tile);
        ++freeOf_[slot(values_[slot(tile)])];
    }

    std::int32_t fillAfter(std::int32_t animal) const {
        // The third of a three never stays: six waiting with a pair of this animal become four.
        return waiting_[slot(animal)] == 2 ? fill_ - 2 : fill_ + 1;
    }

    // Of the free tiles, the place of the one to take.
    std::size_t best() const {
        std::size_t chosen = 0;
        std::int32_t chosenScore = -1;
        for (std::size_t i = 0; i < free_.size(); ++i) {
            const std::int32_t score = scoreOf(free_[i]);
            // Taking a tile disturbs the order of free_, so a tie is settled by tile number and
            // not by place.
            if (score > chosenScore || (score == chosenScore && free_[i] < free_[chosen])) {
                chosen = i;
                chosenScore = score;
            }
        }
        return chosen;
    }

    std::int32_t scoreOf(std::int32_t tile) const {
        const std::int32_t animal = values_[slot(tile)];
        // Every other tap scores at least 16, so one that fills the tray is chosen only when all
        // the free tiles would.
        if (fillAfter(animal) >= traySlots)
            return 0;
        std::int32_t uncovered = 0;
        bool opensThree = false;
        for (std::int32_t below : layout_.liesOn(tile)) {
            if (!onBoard_[slot(below)] || blockers_[slot(below)] != 1)
                continue;
            ++uncovered;
            const std::int32_t other = values_[slot(below)];
            // The added 1 is the tile being uncovered: with one of its animal waiting and one
            // free, 1 + 1 + 1 reaches three.
            opensThree |= other != animal && waiting_[slot(other)] + freeOf_[slot(other)] + 1 >= 3;
        }
        const std::int32_t waiting = waiting_[slot(animal)];
        // This count includes the tile being scored, so 2 means that one other is free.
        const std::int32_t freeAlike = freeOf_[slot(animal)];
        std::int32_t rank = 1;
        if (waiting == 2)
            rank = 6;
        else if (waiting == 1 && freeAlike >= 2)
            rank = 5;
        else if (waiting == 0 && freeAlike >= 3)
            rank = 4;
        else if (opensThree && fillAfter(animal) < traySlots - 1)
            rank = 3;
        else if (waiting == 1)
            rank = 2;
        constexpr std::int32_t mostUncovered = 16;
        // A tile overlaps at most 14 below it (from the top layer, three layers of four cells and
        // two of one), so rank decides first: 6 * 16 + 0 = 96 beats 5 * 16 + 14 = 94.
        return rank * mostUncovered + uncovered;
    }

    // False when the tap fills the tray.
    bool take(std::size_t place) {
        const std::int32_t tile = free_[place];
        free_[place] = free_.back();
        free_.pop_back();
        onBoard_[slot(tile)] = false;
        const std::int32_t animal = values_[slot(tile)];
        --freeOf_[slot(animal)];
        // This comes before waiting_ changes, because fillAfter reads the count from before the
        // tap.
        fill_ = fillAfter(animal);
        waiting_[slot(animal)] = (waiting_[slot(animal)] + 1) % 3;
        if (fill_ >= traySlots)
            return false;
        for (std::int32_t below : layout_.liesOn(tile))
            if (onBoard_[slot(below)] && --blockers_[slot(below)] == 0)
                free(below);
        return true;
    }

    const BoardLayout& layout_;
    // Both references point into the caller's layout and position, which must outlive the player;
    // greedyReach uses it within one call.
    const std::vector<std::int32_t>& values_;
    std::vector<std::uint8_t> onBoard_;
    std::vector<std::int32_t> blockers_;
    std::vector<std::int32_t> waiting_;  // per animal, 0 … 2
    std::vector<std::int32_t> freeOf_;   // per animal
    std::vector<std::int32_t> free_;
    std::int32_t fill_ = 0;
};

}  // namespace

std::int32_t greedyReach(const BoardLayout& layout, const Position& from, std::int32_t atMost) {
    return GreedyPlayer(layout, from).play(atMost);
}

}  // namespace game::fair
