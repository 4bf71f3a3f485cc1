// How fair today's deals are: the level tool's "fairness" command deals the designed levels and Hard
// stacks as the game deals them (the animal count by mode, the pool laid out and shuffled) and asks
// the exact search, within a node budget, whether each deal can be won without boosters.
//
//   tslevels fairness [--seed N] [--resources DIR] [--deals N] [--stacks N] [--budget N]
//
// It prints one Markdown table, a row per band of levels and mode, for docs/fairness.md.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/UnlimitedSpec.h"
#include "game/state/TypeGame.h"

namespace game::levels {

// What the search said of a band's deals, and what it cost.
struct FairnessTally {
    std::int32_t winnable = 0;
    std::int32_t notWinnable = 0;
    std::int32_t unknown = 0;
    std::vector<double> milliseconds;

    std::int32_t deals() const { return winnable + notWinnable + unknown; }
};

class FairnessSurvey {
public:
    static constexpr std::int32_t defaultDeals = 50;
    static constexpr std::int32_t defaultStacks = 1000;
    static constexpr std::uint64_t defaultBudget = 2'000'000;

    explicit FairnessSurvey(std::uint64_t budget) : budget_(budget) {}

    // The whole survey of a resources folder: `deals` deals of every designed level in Classic and in
    // Travel, one deal of each of `stacks` Hard stacks. 2 when a file cannot be read.
    int run(const std::string& resources, std::int32_t deals, std::int32_t stacks, std::uint64_t seed,
            std::ostream& out, std::ostream& err);

private:
    FairnessTally levels(const std::vector<ClassicSpec>& specs, TypeGame mode, std::int32_t deals);
    FairnessTally hardStacks(const std::vector<UnlimitedSpec>& pieces, std::int32_t stacks);
    void judge(const ClassicSpec& spec, TypeGame mode, FairnessTally& tally);

    std::uint64_t budget_;
};

}  // namespace game::levels
