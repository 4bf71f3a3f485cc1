// Every deal the game makes is certified: the board controller's dealing (the mode's row reads the
// level, draws the animals and gives the deal's difficulty; FairPlay deals) over every designed level in
// Classic and Travel and over Hard stacks, several seeds each, and a year of daily deals. Each
// certificate clears the board on the replay board, which shares nothing with the dealing, and the
// animals are the pool's.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/fair/ReplayBoard.h"
#include "game/board/modes/BoardMode.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/rules/FairPlay.h"
#include "game/state/CalendarDay.h"
#include "platform/random.h"

#include "tests/game/board/fair/FairKit.h"

namespace {

using game::FairPlay;
using game::TypeGame;

class GameDeals : public testing::Test, protected test::FairKit {
protected:
    ~GameDeals() override { FairPlay::end(); }

    // One level dealt as the controller deals it, and checked.
    void dealChecked(TypeGame mode, std::int32_t level) {
        const game::BoardMode& row = *game::boardMode(mode);
        game::GameStatic::typeGame = mode;
        const game::ClassicSpec spec = row.readLevel(level).value();
        game::MatrixStatic::randomAnimalDifferent();
        const game::fair::DealDifficulty difficulty = row.dealDifficulty(level);
        std::vector<std::int32_t> values = FairPlay::deal(spec, difficulty);
        const std::vector<std::int32_t>& certificate = FairPlay::certificate();
        ASSERT_EQ(certificate.size(), values.size()) << "certified";
        const game::fair::Replay replay = game::fair::replay(spec, values, certificate);
        EXPECT_TRUE(replay.won) << "refused after " << replay.accepted << " taps";
        EXPECT_LE(replay.mostWaiting, difficulty.trayCap);
        std::vector<std::int32_t> pool = game::BoardFill::pool(spec.lengthUnit);
        std::sort(values.begin(), values.end());
        std::sort(pool.begin(), pool.end());
        EXPECT_EQ(values, pool) << "the animals and counts of a plain deal";
    }
};

TEST_F(GameDeals, EveryDesignedLevelInClassicAndTravelIsDealtWithACertificateThatWins) {
    for (std::uint64_t seed : {1, 2, 3}) {
        useSeed(seed);
        for (std::int32_t level = 1; level <= test::designedLevels; ++level)
            for (TypeGame mode : {TypeGame::Classic, TypeGame::Travel}) {
                SCOPED_TRACE("seed " + std::to_string(seed) + ", level " + std::to_string(level));
                dealChecked(mode, level);
            }
    }
}

TEST_F(GameDeals, HardLevelsAreDealtWithACertificateThatWins) {
    for (std::uint64_t seed : {4, 5, 6}) {
        useSeed(seed);
        for (std::int32_t deal = 0; deal < 150; ++deal) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", deal " + std::to_string(deal));
            dealChecked(TypeGame::Unlimited, 1 + deal);
        }
    }
}

// Levels past the designed ones play the files again, turned on every second pass.
TEST_F(GameDeals, LevelsOfTheSecondAndThirdPassAreCertifiedToo) {
    useSeed(7);
    for (std::int32_t level : {201, 260, 399, 400, 401, 555})
        for (TypeGame mode : {TypeGame::Classic, TypeGame::Travel}) {
            SCOPED_TRACE("level " + std::to_string(level));
            dealChecked(mode, level);
        }
}

// A year of daily deals, each drawn from its day's own seed as every player is dealt it.
TEST_F(GameDeals, EveryDailyDealOfAYearIsDealtWithACertificateThatWins) {
    const game::BoardMode& daily = *game::boardMode(TypeGame::Daily);
    const std::int32_t first = game::calendarDayNumber("2027-01-01").value();
    for (std::int32_t day = first; day < first + 365; ++day) {
        SCOPED_TRACE(game::calendarDate(day));
        const engine::random::SeededDraws dealtAlike(daily.dealSeed(day));
        dealChecked(TypeGame::Daily, day);
    }
}

}  // namespace
