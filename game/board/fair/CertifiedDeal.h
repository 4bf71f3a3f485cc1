// Deals that can be won, by construction. A random order in which a player could tap the whole
// board is drawn first (TapOrder); then the animals are given along that order in the order of a
// shuffle, each tap taking the first animal left that a tray simulated along the order allows: a
// three of a new animal is opened only while few enough tiles wait, every three opened is finished,
// and the tray never holds more than the tray cap. So the deal is as plain a shuffle as the
// certificate lets it be. A shuffle deals the tiles still on the board again the same way, from the
// tray as it stands. The order is the deal's certificate: played as it stands, it clears the board.
// How hard the deal is to play is its DealDifficulty.
//
// Every draw comes from engine::random, so a seed gives the same deal on every platform.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/DealDifficulty.h"
#include "game/board/fair/Position.h"

namespace game::fair {

struct CertifiedDeal {
    std::vector<std::int32_t> values;       // per tile in creation order, as the board fill takes arrValue
    std::vector<std::int32_t> certificate;  // a winning order of taps, tile indices
};

class DealMaker {
public:
    DealMaker() = delete;

    // `pool`: the animals to deal, one per tile in any order, each animal a multiple of three times
    // (BoardFill::dealValues deals the same multiset). Along the certificate the tray never holds more
    // than the difficulty's cap, which lies in [leastTrayCap, mostTrayCap].
    static CertifiedDeal deal(const BoardLayout& layout, std::span<const std::int32_t> pool,
                              const DealDifficulty& difficulty);

    // A shuffle that keeps the play winnable: the animals of the tiles still on the board of `from`
    // dealt again among those tiles, as hard as a deal of `difficulty`, so that a play from `from`, its
    // tray as it stands, clears the board; the certificate is that play, from `from` on. Along it the
    // tray never grows past the cap, or past one more than the animals waiting alone when more wait so
    // (a tray already fuller only shrinks at first). Nullopt when no deal of these animals can be won
    // from this tray: six animals wait, none twice. Tiles taken keep their values.
    static std::optional<CertifiedDeal> redeal(const BoardLayout& layout, const Position& from,
                                               const DealDifficulty& difficulty);
};

}  // namespace game::fair
