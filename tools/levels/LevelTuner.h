// Chooses each level among the generator's designs by measuring them: a quick screen of every design,
// then a closer look at the few nearest the level's target; of those close enough to it, one that
// looks like its picture wins, preferably of the level's own picture, else of one not used just
// before; only while rounds of such designs find none close enough do the others get their turn.
// For the Unlimited pieces it ranks the small pictures by how hard a stack of three of each is, and
// picks fifty neighbours in that ranking so that random stacks of three come as close as they can to
// how hard they are asked to be.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/UnlimitedSpec.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelTrial.h"
#include "tools/levels/WinRate.h"

namespace game::levels {

struct TunedLevel {
    LevelDesign design;
    double target = 0;
    WinRate classic;  // the closer look
};

struct TunedPiece {
    std::string shape;
    std::string cover;
    UnlimitedSpec spec;
    WinRate alone;  // stacks of three of this piece, with boosters
};

struct PieceSet {
    std::vector<TunedPiece> pieces;
    double medianWinRate = 0;  // over random stacks, with boosters
};

class LevelTuner {
public:
    LevelTuner(LevelTrial& trial, const LevelGenerator& generator, std::uint64_t seed)
        : trial_(trial), generator_(generator), seed_(seed) {}

    TunedLevel tuneClassic(std::int32_t level);
    PieceSet tunePieces();

    // Win rates of random stacks of three pieces, each over `deals` deals at `difficulty`; the same
    // stacks for the same seed.
    std::vector<WinRate> stackWinRates(const std::vector<UnlimitedSpec>& pieces, std::int32_t stacks,
                                       std::int32_t deals, std::uint64_t seed, bool boosters,
                                       const fair::DealDifficulty& difficulty);

    // Random stack number `stack` of a measurement with this seed.
    static ClassicSpec stackOf(const std::vector<UnlimitedSpec>& pieces, std::uint64_t seed,
                               std::size_t stack);

    static constexpr std::int32_t pieceCount = 50;
    // A Hard level should be won by a careful player most of the time, and none should be a lottery.
    static constexpr double lowestMedian = 0.85;
    static constexpr double highestMedian = 0.92;
    static constexpr double lowestStack = 0.6;
    static constexpr double aimedMedian = (lowestMedian + highestMedian) / 2;

private:
    // A design and how far its measured win rate lies from the level's aim.
    struct Judged {
        const LevelDesign* design = nullptr;
        double distance = 2;
    };

    // Within the tolerance, a little wider for a design that looks like its picture.
    static bool isClose(const Judged& judged, double tolerance);
    bool isBetter(const Judged& a, const Judged& b, double tolerance) const;
    double medianOf(const std::vector<TunedPiece>& pieces);

    LevelTrial& trial_;
    const LevelGenerator& generator_;
    std::uint64_t seed_;
    std::string ownShape_;             // the picture of the level being tuned
    std::vector<std::string> recent_;  // the pictures of the levels tuned just before
};

}  // namespace game::levels
