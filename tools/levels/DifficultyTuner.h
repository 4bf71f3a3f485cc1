// Chooses how hard each level's certified deal is dealt: of the steps of DifficultyLadder, the one
// whose win rate lies nearest the level's aim. Every step gets a rough look of a few deals, smoothed so
// that the rate falls as the ladder climbs (a harder step never measures easier), and the step nearest
// the aim on that is taken. Where several steps measure alike (a small level the careful bot wins
// whatever the deal), the casual player's rough rate decides among them the same way. That step and the
// two on either side then get a closer look, and the nearest of those is chosen, the first choice on a
// tie.
// Designed levels are measured as the curve is (Classic, without boosters), Hard by the median of
// random stacks with boosters. The deals are other ones than a measurement with the same seed plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/board/fair/DealDifficulty.h"
#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/UnlimitedSpec.h"
#include "tools/levels/LevelTrial.h"
#include "tools/levels/LevelTuner.h"

namespace game::levels {

struct TunedDifficulty {
    std::size_t step = 0;  // of DifficultyLadder::steps()
    fair::DealDifficulty difficulty;
    double aim = 0;
    double measured = 0;  // by the closer look
};

// A bot's trial of designed levels and of Hard stacks.
struct Player {
    LevelTrial& levels;
    LevelTuner& stacks;
};

class DifficultyTuner {
public:
    DifficultyTuner(Player careful, Player casual, std::uint64_t seed)
        : careful_(careful), casual_(casual), seed_(seed) {}

    TunedDifficulty tuneDesigned(std::int32_t level, const ClassicSpec& spec);
    TunedDifficulty tuneHard(const std::vector<UnlimitedSpec>& pieces);

    // The rates of the rough look made to fall: pooled, where one rises, with its neighbours before it.
    static std::vector<double> fallingFit(const std::vector<double>& rates);
    // The steps whose rates lie nearest `aim`, a run of equal ones: the first and one past the last.
    struct Steps {
        std::size_t first;
        std::size_t end;
    };
    static Steps nearestSteps(const std::vector<double>& rates, double aim);

private:
    enum class Look { Rough, Closer };
    // A player's win rate at a difficulty.
    using Measure = std::function<double(Player& player, const fair::DealDifficulty& difficulty, Look look)>;
    TunedDifficulty nearest(double aim, const Measure& measure);

    Player careful_;
    Player casual_;
    std::uint64_t seed_;
};

}  // namespace game::levels
