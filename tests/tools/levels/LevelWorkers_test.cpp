// Levels shared among worker processes: every level's records come back in level order whatever the
// number of workers, and a worker that dies fails the whole measurement instead of leaving gaps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <ostream>

#include "tools/levels/LevelWorkers.h"

#include "tests/TableNames.h"

namespace {

using game::levels::LevelRates;
using game::levels::measureInWorkers;

// Records that tell the levels apart in every field.
LevelRates ratesOfLevel(std::size_t i) {
    const auto n = static_cast<std::int32_t>(i);
    return {{n, 3 * n + 1}, {2 * n, 3 * n + 2}, {n + 7, 3 * n + 9}};
}

struct Sharing {
    std::size_t levels;
    std::int32_t workers;
};

std::ostream& operator<<(std::ostream& out, const Sharing& c) {
    return out << c.levels << " levels in " << c.workers << " workers";
}

class WorkerSharing : public testing::TestWithParam<Sharing> {};

TEST_P(WorkerSharing, ReturnsEveryLevelsRecordsInLevelOrder) {
    const auto measured = measureInWorkers(GetParam().levels, GetParam().workers, ratesOfLevel);
    ASSERT_TRUE(measured.has_value());
    ASSERT_EQ(measured->size(), GetParam().levels);
    for (std::size_t i = 0; i < measured->size(); ++i) {
        const LevelRates expected = ratesOfLevel(i);
        const LevelRates& got = (*measured)[i];
        for (const auto& [mine, theirs] : {std::pair{got.classic, expected.classic},
                                           std::pair{got.travel, expected.travel},
                                           std::pair{got.casual, expected.casual}}) {
            EXPECT_EQ(mine.wins, theirs.wins) << "level " << i;
            EXPECT_EQ(mine.plays, theirs.plays) << "level " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, WorkerSharing,
                         testing::Values(Sharing{7, 1}, Sharing{7, 3}, Sharing{7, 12}, Sharing{0, 4}),
                         test::rowName);

TEST(WorkerSharing, FailsWhenAWorkerDies) {
    const auto measured = measureInWorkers(9, 3, [](std::size_t i) {
        if (i == 4)
            ::_exit(3);
        return ratesOfLevel(i);
    });
    EXPECT_FALSE(measured.has_value());
}

}  // namespace
