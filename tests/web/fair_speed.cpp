// The fair-deal library timed in the browser: the cases of the desktop benchmark (FairCases.h), built
// for the page's WebAssembly and run in Chromium by fair-speed.js. Prints one line of JSON, in ms:
// a 435-tile level dealt as the game deals it (the layout, the certified deal, its certificate replayed
// before use) over 1,000 seeds; the hint's search from 1,000 positions of a 150-tile level reached
// part-way through certified deals; and every frame's slice of the live verdict's search from
// positions five taps before a loss.
#include <cstdio>
#include <vector>

#include "game/board/fair/SolveJob.h"
#include "tests/game/board/fair/FairCases.h"

namespace {

using test::fair::Clock;
using test::fair::millisecondsSince;

constexpr std::uint64_t searchBudget = 2'000'000;
constexpr std::uint64_t nodesPerFrame = 3000;         // LiveVerdict::nodesPerFrame
constexpr std::uint64_t nodesPerPosition = 1'000'000;  // LiveVerdict::nodesPerPosition

void print(const char* name, const test::fair::Percentiles& at, const char* end) {
    std::printf("\"%s\":{\"p50\":%.3f,\"p95\":%.3f,\"p99\":%.3f,\"max\":%.3f}%s", name, at.p50, at.p95, at.p99,
                at.max, end);
}

std::vector<double> deals(bool hard) {
    const game::ClassicSpec spec = test::fair::fullBoard();
    std::vector<double> times;
    for (std::int32_t seed = 0; seed < test::fair::cases; ++seed) {
        engine::random::seed(static_cast<std::uint64_t>(seed));
        const Clock::time_point start = Clock::now();
        const game::fair::BoardLayout layout(spec);
        const game::fair::CertifiedDeal deal =
                game::fair::DealMaker::deal(layout, test::fair::poolOf(spec.lengthUnit, hard),
                                            test::fair::difficulties[test::fair::hardestCase]);
        const bool won = game::fair::replay(spec, deal.values, deal.certificate).won;
        times.push_back(millisecondsSince(start));
        if (!won)
            std::printf("\"refused\":%d,", seed);
    }
    return times;
}

std::vector<double> hints(bool hard) {
    const game::ClassicSpec spec = test::fair::midPlayLevel();
    const game::fair::BoardLayout layout(spec);
    std::vector<double> times;
    for (const game::fair::Position& from : test::fair::positionsMidPlay(
                 spec, layout, test::fair::difficulties[test::fair::hardestCase], hard, false)) {
        const Clock::time_point start = Clock::now();
        game::fair::solve(layout, from, searchBudget);
        times.push_back(millisecondsSince(start));
    }
    return times;
}

std::vector<double> slices(bool hard) {
    const game::ClassicSpec spec = test::fair::midPlayLevel();
    const game::fair::BoardLayout layout(spec);
    std::vector<double> times;
    for (const game::fair::Position& from : test::fair::positionsMidPlay(
                 spec, layout, test::fair::difficulties[test::fair::hardestCase], hard, true)) {
        game::fair::SolveJob job(layout, from);
        while (job.verdict() == game::fair::Verdict::Unknown && job.nodes() < nodesPerPosition) {
            const Clock::time_point start = Clock::now();
            job.run(nodesPerFrame);
            times.push_back(millisecondsSince(start));
        }
    }
    return times;
}

}  // namespace

int main() {
    std::printf("{");
    print("dealClassic", test::fair::percentilesOf(deals(false)), ",");
    print("dealHard", test::fair::percentilesOf(deals(true)), ",");
    print("hintClassic", test::fair::percentilesOf(hints(false)), ",");
    print("hintHard", test::fair::percentilesOf(hints(true)), ",");
    print("sliceClassic", test::fair::percentilesOf(slices(false)), ",");
    print("sliceHard", test::fair::percentilesOf(slices(true)), "}\n");
    return 0;
}
