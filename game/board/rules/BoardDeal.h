// The deal of a board level: its board (for Hard the three stacked pieces as they fell), how many
// animals, the animal of every tile in creation order with the deal's certificate, the animals'
// pictures and the tile background.
// The board controller keeps the deal of the level it builds, for the whole process, so that a lost
// level can be played again with exactly the same deal.
#pragma once

#include <cstdint>
#include <vector>

#include "game/board/fair/DealDifficulty.h"
#include "game/board/levels/ClassicSpec.h"
#include "platform/resources.h"

namespace game {

struct BoardDeal {
    ClassicSpec spec;
    std::int32_t animals = 0;               // MatrixStatic::amountAnimalDifferent
    std::vector<std::int32_t> values;       // one per tile, top layer first, row by row
    fair::DealDifficulty difficulty;        // FairPlay::difficulty
    std::vector<std::int32_t> certificate;  // FairPlay::certificate as dealt
    std::vector<engine::Sprite> pictures;   // entry v − 1 shows animal value v
    std::int32_t backgroundUnit = 0;        // GameStatic::indexBackgroundUnit
};

class DealRecord {
public:
    DealRecord() = delete;

    // The level on the board, or the last one built.
    static inline BoardDeal lastDeal;

    // The next board level built deals lastDeal again instead of dealing anew.
    static void dealSameNext();
    // Asked once by every build of a board level: whether it deals lastDeal again.
    static bool takeSameDeal();

private:
    static inline bool sameNext_ = false;
};

}  // namespace game
