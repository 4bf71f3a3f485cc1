// Screening, closer looks and the choice of each level; the piece set found by bisection along a ranking.
#include "tools/levels/LevelTuner.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/random.h"
#include "tools/levels/DesignChecks.h"
#include "tools/levels/DesignRandom.h"
#include "tools/levels/PieceBook.h"
#include "tools/levels/UnlimitedStack.h"

namespace game::levels {

namespace {

constexpr std::int32_t candidates = 80;
constexpr std::int32_t screenDeals = 24;
constexpr std::int32_t closerLooks = 8;
constexpr std::int32_t closerDeals = 200;
// Further rounds of designs are drawn while the best is further than this from the target.
constexpr double tolerance = 0.04;
// A board seen from above covering at least this share of its picture's area and little else.
constexpr double recognisableLikeness = 0.5;
// A design that looks like its picture may lie this much further from the target.
constexpr double recognisableAllowance = 0.01;
// A design harder than the aim counts as this share of its distance: a level a little too hard keeps the
// curve falling, while one too easy flattens it, and most designs measure on the easy side.
constexpr double hardSideWeight = 2.0 / 3.0;
// Pictures of this many levels before are not used again when another will do.
constexpr std::size_t recentShapes = 6;
// What a screen of a few deals can tell apart.
constexpr double screenTolerance = 0.08;
// The first rounds draw only designs that look like their picture; the rest, while none of those came
// close enough, any design.
constexpr std::int32_t recognisableRounds = 8;
constexpr std::int32_t rounds = 13;
// Tile windows widen by this much while a level finds no design at all.
constexpr double widening = 1.25;

constexpr std::int32_t pieceStacks = 200;
constexpr std::int32_t pieceDeals = 40;
// Pieces are ranked by stacks of three of each; fewer deals than this rank them mostly by chance.
constexpr std::int32_t aloneDeals = 96;
constexpr double aimedMedian = LevelTuner::aimedMedian;

std::uint64_t measureSeed(std::uint64_t seed, std::uint64_t level, std::uint64_t look) {
    return DesignRandom(seed, 7000 + level, look).next();
}

double distanceFromAim(const WinRate& rate, double aim) {
    const double easier = rate.rate() - aim;
    return easier >= 0 ? easier : -easier * hardSideWeight;
}

bool isRecognisable(const LevelDesign& design) {
    return design.likeness >= recognisableLikeness;
}

}  // namespace

bool LevelTuner::isClose(const Judged& judged, double tolerance) {
    return judged.distance <= tolerance + (isRecognisable(*judged.design) ? recognisableAllowance : 0);
}

// Within the tolerance, a design that still looks like its picture, then one of the level's own
// picture, then one of a picture not seen in the last few levels, then the one that looks most like its
// picture; beyond the tolerance, the nearest.
bool LevelTuner::isBetter(const Judged& a, const Judged& b, double tolerance) const {
    const bool close = isClose(a, tolerance);
    if (close != isClose(b, tolerance))
        return close;
    if (!close)
        return a.distance < b.distance;
    auto rank = [&](const Judged& judged) {
        const bool recognisable = isRecognisable(*judged.design);
        const bool own = judged.design->shape == ownShape_;
        const bool fresh = std::find(recent_.begin(), recent_.end(), judged.design->shape) == recent_.end();
        return std::tuple{recognisable, own, fresh, judged.design->likeness};
    };
    return rank(a) > rank(b);
}

TunedLevel LevelTuner::tuneClassic(std::int32_t level) {
    LevelTarget target = LevelCurve::target(level);
    ownShape_ = std::string(generator_.shapeFor(level).name);
    TunedLevel best;
    Judged bestJudged;
    auto settled = [&](std::int32_t round) {
        return !best.design.shape.empty() && isClose(bestJudged, tolerance) &&
               (isRecognisable(best.design) || round >= recognisableRounds);
    };
    const fair::DealDifficulty difficulty = LevelTrial::dealtAs(TypeGame::Classic, level);
    for (std::int32_t round = 0; round < rounds && !settled(round); ++round) {
        const bool picturesOnly = round < recognisableRounds;
        std::vector<LevelDesign> designs = generator_.classicCandidates(
                level, target, candidates, round, picturesOnly ? recognisableLikeness : 0);
        if (designs.empty() && picturesOnly)
            continue;
        while (designs.empty()) {
            target.minTiles = std::max(DesignChecks::fewestClassicTiles,
                                       static_cast<std::int32_t>(target.minTiles / widening));
            target.maxTiles = static_cast<std::int32_t>(target.maxTiles * widening);
            designs = generator_.classicCandidates(level, target, candidates, round);
        }
        const auto stream = static_cast<std::uint64_t>(level * rounds + round);
        std::vector<Judged> screened;
        for (std::size_t i = 0; i < designs.size(); ++i) {
            const WinRate rate = trial_.measure(designs[i].spec, TypeGame::Classic, difficulty, screenDeals,
                                                measureSeed(seed_, stream, i), false);
            screened.push_back({&designs[i], distanceFromAim(rate, target.winRate)});
        }
        // A quick screen is too rough to tell near designs apart: among those near, the rest decides.
        std::sort(screened.begin(), screened.end(),
                  [&](const Judged& a, const Judged& b) { return isBetter(a, b, screenTolerance); });
        for (std::size_t look = 0; look < screened.size() && look < closerLooks; ++look) {
            const LevelDesign& design = *screened[look].design;
            const WinRate rate = trial_.measure(design.spec, TypeGame::Classic, difficulty, closerDeals,
                                                measureSeed(seed_, stream, 1000 + look), false);
            const Judged judged{&design, distanceFromAim(rate, target.winRate)};
            if (best.design.shape.empty() || isBetter(judged, bestJudged, tolerance)) {
                best = {design, target.winRate, rate};
                bestJudged = {&best.design, judged.distance};
            }
        }
    }
    recent_.push_back(best.design.shape);
    if (recent_.size() > recentShapes)
        recent_.erase(recent_.begin());
    return best;
}

ClassicSpec LevelTuner::stackOf(const std::vector<UnlimitedSpec>& pieces, std::uint64_t seed,
                                std::size_t stack) {
    engine::random::seed(measureSeed(seed, 90000, stack));
    return UnlimitedStack::draw(pieces);
}

std::vector<WinRate> LevelTuner::stackWinRates(const std::vector<UnlimitedSpec>& pieces, std::int32_t stacks,
                                               std::int32_t deals, std::uint64_t seed, bool boosters,
                                               const fair::DealDifficulty& difficulty) {
    std::vector<WinRate> rates;
    for (std::size_t stack = 0; stack < static_cast<std::size_t>(stacks); ++stack)
        rates.push_back(trial_.measure(stackOf(pieces, seed, stack), TypeGame::Unlimited, difficulty, deals,
                                       measureSeed(seed, 91000, stack), boosters));
    return rates;
}

double LevelTuner::medianOf(const std::vector<TunedPiece>& pieces) {
    std::vector<UnlimitedSpec> specs;
    for (const TunedPiece& piece : pieces)
        specs.push_back(piece.spec);
    // Other stacks and deals than a measurement with the same seed plays, so that one stays fresh.
    return medianRate(
            stackWinRates(specs, pieceStacks, pieceDeals, seed_ + 1, true, LevelTrial::dealtAsHard()));
}

// Each picture with the cover whose stacks of three come nearest the aim, the hardest pictures first;
// fifty neighbours further down the ranking make an easier set.
PieceSet LevelTuner::tunePieces() {
    std::vector<TunedPiece> ranked;
    for (const Shape& shape : ShapeBook::shapes()) {
        TunedPiece nearest;
        for (const PieceDesign& design : PieceBook::designs(shape)) {
            const UnlimitedSpec spec = design.piece();
            const WinRate alone = trial_.measureUnlimited({spec}, aloneDeals,
                                                          measureSeed(seed_, 80000, ranked.size()), true);
            if (nearest.shape.empty() ||
                std::abs(alone.rate() - aimedMedian) < std::abs(nearest.alone.rate() - aimedMedian))
                nearest = {design.shape, design.cover, spec, alone};
        }
        if (!nearest.shape.empty())
            ranked.push_back(std::move(nearest));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const TunedPiece& a, const TunedPiece& b) {
        return a.alone.rate() < b.alone.rate();
    });
    const auto count = static_cast<std::size_t>(pieceCount);
    if (ranked.size() < count)
        return {};
    auto setFrom = [&](std::size_t first) {
        return std::vector<TunedPiece>(ranked.begin() + static_cast<std::ptrdiff_t>(first),
                                       ranked.begin() + static_cast<std::ptrdiff_t>(first + count));
    };
    std::size_t low = 0;
    std::size_t high = ranked.size() - count;
    PieceSet best;
    while (low <= high) {
        const std::size_t middle = (low + high) / 2;
        PieceSet set{setFrom(middle), 0};
        set.medianWinRate = medianOf(set.pieces);
        if (best.pieces.empty() ||
            std::abs(set.medianWinRate - aimedMedian) < std::abs(best.medianWinRate - aimedMedian))
            best = set;
        if (set.medianWinRate > aimedMedian) {
            if (middle == 0)
                break;
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return best;
}

}  // namespace game::levels
