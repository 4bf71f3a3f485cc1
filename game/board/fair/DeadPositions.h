// The positions of one search known to be lost whatever is tapped next, keyed by the set of taken
// tiles: below one starting position the tray follows from that set, so positions reached in other
// orders share their entry. Each entry keeps its whole set, not only its hash, so a hit is never a
// collision and a search that rests on the table stays exact.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/board/fair/TileSet.h"

namespace game::fair {

class DeadPositions {
public:
    // Only the words that can hold a tile of the board are stored.
    explicit DeadPositions(std::int32_t tileCount);

    // `hash` is the caller's hash of `taken`; equal sets must come with equal hashes.
    bool contains(const TileSet& taken, std::uint64_t hash) const;
    void insert(const TileSet& taken, std::uint64_t hash);
    std::size_t size() const { return count_; }

private:
    static constexpr std::uint64_t emptySlot = 0;

    std::size_t slotOf(const TileSet& taken, std::uint64_t hash) const;
    bool sameKey(std::size_t entry, const TileSet& taken) const;
    void grow();

    std::size_t keyWords_;
    std::size_t count_ = 0;
    std::vector<std::uint64_t> slotHashes_;     // emptySlot where free; a power of two long
    std::vector<std::uint32_t> slotEntries_;    // the entry each taken slot points to
    std::vector<std::uint64_t> keys_;           // keyWords_ words per entry, in insertion order
};

}  // namespace game::fair
