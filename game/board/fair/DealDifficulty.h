// How hard a certified deal is to play (DealMaker). Three settings, each of which makes a deal harder
// as it grows; the level tool tunes them per level against the level curve (docs/levels.md), and the
// board modes keep the tuned values as data.
#pragma once

#include <cstdint>

namespace game::fair {

struct DealDifficulty {
    static constexpr std::int32_t leastTrayCap = 2;
    static constexpr std::int32_t mostTrayCap = 6;
    static constexpr std::int32_t mostSweep = 100;
    static constexpr std::int32_t mostCandidates = 4;

    // The most tiles that wait in the tray along the certificate. Two deals one three after another;
    // six leaves a player the most room to go wrong.
    std::int32_t trayCap = leastTrayCap;
    // The share of the certificate's taps, in percent, that sweep the board from one side to the other
    // (the free tile furthest along a direction drawn for the deal) rather than take any free tile. A
    // player who takes tiles where they look best meets the animals out of the order they were dealt in.
    std::int32_t sweep = 0;
    // How many deals are made, of which the one that a greedy player gets least far in is dealt
    // (GreedyPlay): its obvious matches are the ones that lead it astray.
    std::int32_t candidates = 1;

    static constexpr DealDifficulty easiest() { return {}; }
    static constexpr DealDifficulty hardest() { return {mostTrayCap, mostSweep, mostCandidates}; }

    friend bool operator==(const DealDifficulty&, const DealDifficulty&) = default;
};

}  // namespace game::fair
