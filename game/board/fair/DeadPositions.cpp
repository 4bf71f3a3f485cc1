// Open addressing with linear probing over the hashes; the keys sit in one flat block.
#include "game/board/fair/DeadPositions.h"

#include <algorithm>

namespace game::fair {

namespace {

// Remembers sets of taken tiles in a hash table that only gains entries. Lookup and insertion
// share one probe, which ends at the matching entry or at the first empty slot. Hashes and entry
// numbers lie in parallel arrays, while the sets keep their place in the key block, so growing
// rearranges only the slots.
constexpr std::size_t firstSlots = 1024;

// A hash that can never read as an empty slot.
std::uint64_t stored(std::uint64_t hash) {
    // Hash 0 is kept as 1 and may then coincide with a real 1; comparing the keys still tells the
    // two sets apart.
    return hash == 0 ? 1 : hash;
}

}  // namespace

DeadPositions::DeadPositions(std::int32_t tileCount)
    : keyWords_(static_cast<std::size_t>((tileCount + TileSet::wordBits - 1) / TileSet::wordBits)),
      slotHashes_(firstSlots, emptySlot),
      slotEntries_(firstSlots, 0) {}

bool DeadPositions::contains(const TileSet& taken, std::uint64_t hash) const {
    return slotHashes_[slotOf(taken, hash)] != emptySlot;
}

void DeadPositions::insert(const TileSet& taken, std::uint64_t hash) {
    // Growing comes before the probe because it would move the slot found. With 1024 slots the
    // 513th entry doubles the table (2 * 513 > 1024), so at least half the slots stay empty and
    // every probe ends.
    if (2 * (count_ + 1) > slotHashes_.size())
        grow();
    const std::size_t slot = slotOf(taken, hash);
    if (slotHashes_[slot] != emptySlot)
        return;
    slotHashes_[slot] = stored(hash);
    // The count before this insertion is the entry's number, and sameKey finds its words at that
    // number times keyWords_.
    slotEntries_[slot] = static_cast<std::uint32_t>(count_);
    keys_.insert(keys_.end(), taken.words().begin(),
                 taken.words().begin() + static_cast<std::ptrdiff_t>(keyWords_));
    ++count_;
}

// The slot holding `taken`, or the empty slot where it would go.
std::size_t DeadPositions::slotOf(const TileSet& taken, std::uint64_t hash) const {
    const std::uint64_t wanted = stored(hash);
    const std::size_t mask = slotHashes_.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(wanted) & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t there = slotHashes_[slot];
        if (there == emptySlot || (there == wanted && sameKey(slotEntries_[slot], taken)))
            return slot;
    }
}

bool DeadPositions::sameKey(std::size_t entry, const TileSet& taken) const {
    const auto key = keys_.begin() + static_cast<std::ptrdiff_t>(entry * keyWords_);
    return std::equal(key, key + static_cast<std::ptrdiff_t>(keyWords_), taken.words().begin());
}

void DeadPositions::grow() {
    std::vector<std::uint64_t> oldHashes(2 * slotHashes_.size(), emptySlot);
    std::vector<std::uint32_t> oldEntries(oldHashes.size(), 0);
    oldHashes.swap(slotHashes_);
    oldEntries.swap(slotEntries_);
    const std::size_t mask = slotHashes_.size() - 1;
    for (std::size_t i = 0; i < oldHashes.size(); ++i) {
        if (oldHashes[i] == emptySlot)
            continue;
        // The entries are known to differ, so the stored hash alone places each one and no key is
        // compared.
        std::size_t slot = static_cast<std::size_t>(oldHashes[i]) & mask;
        while (slotHashes_[slot] != emptySlot)
            slot = (slot + 1) & mask;
        slotHashes_[slot] = oldHashes[i];
        slotEntries_[slot] = oldEntries[i];
    }
}

}  // namespace game::fair
