// The rough look over the whole ladder, its falling fit, and the closer look around the step chosen.
#include "tools/levels/DifficultyTuner.h"

#include <algorithm>
#include <cmath>

#include "tools/levels/DesignRandom.h"
#include "tools/levels/DifficultyLadder.h"
#include "tools/levels/LevelCurve.h"

namespace game::levels {

namespace {

constexpr std::int32_t roughDeals = 60;
constexpr std::int32_t closerDeals = 200;
constexpr std::int32_t roughStacks = 60;
constexpr std::int32_t roughStackDeals = 20;
constexpr std::int32_t closerStacks = 200;
constexpr std::int32_t closerStackDeals = 40;
// The closer look takes in this many steps on either side of the rough choice.
constexpr std::size_t closerReach = 2;

// Streams of DesignRandom apart from the tuner's and the measurement's.
constexpr std::uint64_t designedStream = 60000;
// Hard has no stream of its own; this is added to the seed itself.
constexpr std::uint64_t hardSeedOffset = 2;

}  // namespace

// Pools neighbours into blocks until the block means no longer rise. {0.9, 0.5, 0.4, 0.9} keeps
// 0.9 and pools the other three to 0.6, giving {0.9, 0.6, 0.6, 0.6}.
std::vector<double> DifficultyTuner::fallingFit(const std::vector<double>& rates) {
    // Sum and count are kept rather than the mean, so that merging weighs each rate equally.
    struct Block {
        double sum;
        std::size_t count;
        double mean() const { return sum / static_cast<double>(count); }
    };
    std::vector<Block> blocks;
    for (double rate : rates) {
        blocks.push_back({rate, 1});
        // A loop, since a merged block can now exceed the one before it: in the example 0.4 and
        // 0.9 make 0.65, which is above 0.5 and pools again.
        while (blocks.size() > 1 && blocks[blocks.size() - 2].mean() < blocks.back().mean()) {
            blocks[blocks.size() - 2].sum += blocks.back().sum;
            blocks[blocks.size() - 2].count += blocks.back().count;
            blocks.pop_back();
        }
    }
    // One value per rate given, so an index still names the same step.
    std::vector<double> fit;
    for (const Block& block : blocks)
        fit.insert(fit.end(), block.count, block.mean());
    return fit;
}

// Expects at least one rate, as the answer starts out as step 0 alone.
DifficultyTuner::Steps DifficultyTuner::nearestSteps(const std::vector<double>& rates, double aim) {
    Steps nearest{0, 1};
    for (std::size_t step = 1; step < rates.size(); ++step) {
        const double distance = std::abs(rates[step] - aim);
        const double nearestDistance = std::abs(rates[nearest.first] - aim);
        if (distance < nearestDistance)
            nearest = {step, step + 1};
        else if (distance == nearestDistance && nearest.end == step)
            nearest.end = step + 1;
    }
    return nearest;
}

TunedDifficulty DifficultyTuner::nearest(double aim, const Measure& measure) {
    const std::vector<fair::DealDifficulty>& steps = DifficultyLadder::steps();
    auto roughFit = [&](Player& player, Steps among) {
        std::vector<double> rough;
        for (std::size_t step = among.first; step < among.end; ++step)
            rough.push_back(measure(player, steps[step], Look::Rough));
        const Steps nearest = nearestSteps(fallingFit(rough), aim);
        // nearestSteps counts from the start of the part measured; this turns its answer back into
        // ladder indices.
        return Steps{among.first + nearest.first, among.first + nearest.end};
    };
    Steps alike = roughFit(careful_, {0, steps.size()});
    // The casual player measures only the steps the careful one could not tell apart. If several
    // still tie, the easiest of them is taken below.
    if (alike.end - alike.first > 1)
        alike = roughFit(casual_, alike);
    const std::size_t roughly = alike.first;
    // Taking the smaller of the two keeps the unsigned index from going below 0: from step 1 the
    // closer look starts at 0. Its last step is included and held to the ladder's end.
    const std::size_t first = roughly - std::min(roughly, closerReach);
    const std::size_t last = std::min(roughly + closerReach, steps.size() - 1);
    std::vector<double> closer;
    for (std::size_t step = first; step <= last; ++step)
        closer.push_back(measure(careful_, steps[step], Look::Closer));
    std::size_t chosen = roughly;
    // Only a strictly nearer step replaces the rough choice. These rates are the careful player's
    // and are not smoothed.
    for (std::size_t step = first; step <= last; ++step)
        if (std::abs(closer[step - first] - aim) < std::abs(closer[chosen - first] - aim))
            chosen = step;
    return {chosen, steps[chosen], aim, closer[chosen - first]};
}

TunedDifficulty DifficultyTuner::tuneDesigned(std::int32_t level, const ClassicSpec& spec) {
    const auto stream = designedStream + static_cast<std::uint64_t>(level);
    return nearest(LevelCurve::target(level).winRate, [&](Player& player,
                                                          const fair::DealDifficulty& difficulty, Look look) {
        const bool closer = look == Look::Closer;
        // The seed depends on level and look but not on the step or the player, so the steps of
        // one look are compared on the same seed.
        return player.levels
                .measure(spec, TypeGame::Classic, difficulty, closer ? closerDeals : roughDeals,
                         DesignRandom(seed_, stream, closer ? 1 : 0).next(), false)
                .rate();
    });
}

TunedDifficulty DifficultyTuner::tuneHard(const std::vector<UnlimitedSpec>& pieces) {
    return nearest(
            LevelTuner::aimedMedian, [&](Player& player, const fair::DealDifficulty& difficulty, Look look) {
                const bool closer = look == Look::Closer;
                // Both looks use the same seed here and differ only in the number of stacks and
                // deals.
                return medianRate(player.stacks.stackWinRates(pieces, closer ? closerStacks : roughStacks,
                                                              closer ? closerStackDeals : roughStackDeals,
                                                              seed_ + hardSeedOffset, true, difficulty));
            });
}

}  // namespace game::levels
