// The steps, built once.
#include "tools/levels/DifficultyLadder.h"

namespace game::levels {

namespace {

using fair::DealDifficulty;

constexpr std::int32_t sweepStep = 10;
constexpr std::int32_t sweepOfOneCandidate = 60;

// The steps come out in the order of the loops, and each loop goes on from where the one before
// ended.
std::vector<DealDifficulty> buildLadder() {
    constexpr std::int32_t cap = DealDifficulty::mostTrayCap;
    std::vector<DealDifficulty> steps;
    for (std::int32_t narrower = DealDifficulty::leastTrayCap; narrower <= cap; ++narrower)
        steps.push_back({narrower, 0, 1});
    // Starts at 10 because {cap, 0, 1} is already the last step of the loop above.
    for (std::int32_t sweep = sweepStep; sweep <= sweepOfOneCandidate; sweep += sweepStep)
        steps.push_back({cap, sweep, 1});
    // 60 comes a second time, now with two candidates, so this step changes the candidates alone.
    for (std::int32_t sweep = sweepOfOneCandidate; sweep <= DealDifficulty::mostSweep; sweep += sweepStep)
        steps.push_back({cap, sweep, 2});
    for (std::int32_t candidates = 3; candidates <= DealDifficulty::mostCandidates; ++candidates)
        steps.push_back({cap, DealDifficulty::mostSweep, candidates});
    return steps;
}

}  // namespace

const std::vector<DealDifficulty>& DifficultyLadder::steps() {
    // Built on the first call; TunedDifficulty::step is an index into this list.
    static const std::vector<DealDifficulty> ladder = buildLadder();
    return ladder;
}

}  // namespace game::levels
