// The shuffle's deal from a position part-way through a play, as hard as the level's deal: the same
// animals on the same tiles left, the taken tiles and the tray untouched, and a certificate that the
// replay board plays from that very position to a cleared board; none when six animals wait alone. And
// positions: a tap, and when two positions are one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/CertifiedDeal.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/ReplayBoard.h"
#include "game/board/modes/BoardMode.h"

#include "tests/game/board/fair/FairKit.h"

namespace {

using game::TypeGame;
using game::fair::BoardLayout;
using game::fair::CertifiedDeal;
using game::fair::DealDifficulty;
using game::fair::DealMaker;
using game::fair::Position;

// Sorted, so that two positions compare by which animals are left and how many of each, wherever
// they lie. Values 3, 1, 2 with tile 0 taken give 1, 2.
std::vector<std::int32_t> onBoard(const Position& position) {
    std::vector<std::int32_t> animals;
    for (std::size_t tile = 0; tile < position.values.size(); ++tile)
        if (!position.taken.test(static_cast<std::int32_t>(tile)))
            animals.push_back(position.values[tile]);
    std::sort(animals.begin(), animals.end());
    return animals;
}

// The taken set as the list that the replay board's constructor wants.
std::vector<std::int32_t> goneOf(const Position& position) {
    std::vector<std::int32_t> gone;
    position.taken.forEach([&gone](std::int32_t tile) { gone.push_back(tile); });
    return gone;
}

// Counts the animals that wait exactly once; pairs do not count. A tray of 1, 2, 1, 3 gives 2, for
// the animals 2 and 3.
std::int32_t singlesOf(const std::vector<std::int32_t>& tray) {
    std::map<std::int32_t, std::int32_t> counts;
    for (std::int32_t animal : tray)
        ++counts[animal];
    return static_cast<std::int32_t>(
            std::count_if(counts.begin(), counts.end(), [](const auto& entry) { return entry.second == 1; }));
}

// Up to `taps` random taps that do not fill the tray, so that the play goes on with every fill of it.
std::vector<std::int32_t> tapsShortOfALoss(game::fair::ReplayBoard& board, std::int32_t taps) {
    std::vector<std::int32_t> played;
    // The limit on tries ends the loop when hardly any tap is possible without a loss, so fewer
    // taps than asked for may come back. With `taps` at 0 the result is empty.
    for (std::int32_t tries = 0; tries < 50 * taps && static_cast<std::int32_t>(played.size()) < taps;
         ++tries) {
        // Each tap is tried on a copy. A refused or losing one is dropped with the copy, and the
        // caller's board moves on only with the taps that are returned.
        game::fair::ReplayBoard next = board;
        // Drawn from all tiles, taken and covered ones too; the board's own refusal sorts those
        // out.
        const std::int32_t tile = engine::random::range(0, board.tileCount());
        if (next.tap(tile) && !next.lost()) {
            board = next;
            played.push_back(tile);
        }
    }
    return played;
}

class Redeals : public testing::Test, protected test::FairKit {
protected:
    // A position reached by random taps on a certified deal of `spec` at `difficulty`, then dealt again
    // at it; checked on the replay board from that position.
    void redealChecked(const game::ClassicSpec& spec, TypeGame mode, const DealDifficulty& difficulty) {
        const BoardLayout layout(spec);
        const CertifiedDeal start = DealMaker::deal(layout, gamePool(mode, spec.lengthUnit), difficulty);
        game::fair::ReplayBoard played(spec, start.values);
        // At most one tap less than there are tiles, so the play stops anywhere from the untouched
        // deal to its last tiles.
        const std::vector<std::int32_t> taps =
                tapsShortOfALoss(played, engine::random::range(0, spec.lengthUnit));
        if (played.cleared())
            return;
        // The same taps once more, now as a Position, which is what the redeal takes.
        const Position from = Position::afterTaps(start.values, taps);
        const std::optional<CertifiedDeal> again = DealMaker::redeal(layout, from, difficulty);
        // With six different animals waiting, a tap can at best make a pair, which is the seventh
        // tile in the tray. No deal can be won from there, so the redeal must give none.
        if (singlesOf(from.tray) == 6) {
            EXPECT_FALSE(again) << "six animals wait alone: every tap fills the tray";
            return;
        }
        ASSERT_TRUE(again) << "tray of " << from.tray.size();
        // The new values with the old taken set and tray, so both sides of the comparison below
        // look at the same tiles.
        const Position dealt{from.taken, again->values, from.tray};
        EXPECT_EQ(onBoard(dealt), onBoard(from)) << "the same animals";
        for (std::int32_t tile : goneOf(from))
            EXPECT_EQ(again->values[static_cast<std::size_t>(tile)],
                      start.values[static_cast<std::size_t>(tile)]);
        // Starts with the tiles gone and the tray filled as they were, since the certificate lists
        // only the taps still to come.
        game::fair::ReplayBoard board(spec, again->values, goneOf(from), from.tray);
        std::int32_t accepted = 0;
        // Begins with what waits already, so the tray as found counts towards the most.
        std::int32_t most = board.waiting();
        for (std::int32_t tile : again->certificate) {
            if (!board.tap(tile))
                break;
            ++accepted;
            most = std::max(most, board.waiting());
        }
        EXPECT_TRUE(board.cleared()) << "refused after " << accepted << " of " << again->certificate.size()
                                     << " taps, tray of " << from.tray.size();
        // The tray may already hold more than the cap. Finishing a pair adds nothing to it, but
        // finishing a lone animal needs one more tile to wait first. With a cap of 4 and five lone
        // animals, the bound is the largest of 4, 6 and 5, so 6.
        const std::int32_t bound = std::max(
                {difficulty.trayCap, singlesOf(from.tray) + 1, static_cast<std::int32_t>(from.tray.size())});
        EXPECT_LE(most, bound);
    }
};

// Takes every third level from 1, the even ones turned, each in two modes at the difficulty that
// mode gives the level.
TEST_F(Redeals, FromAnyPositionOfADesignedLevelTheShuffleAtTheLevelsDifficultyCanBeWonFromTheTrayAsItStands) {
    useSeed(21);
    for (std::int32_t level = 1; level <= test::designedLevels; level += 3)
        for (TypeGame mode : {TypeGame::Classic, TypeGame::Travel}) {
            SCOPED_TRACE("level " + std::to_string(level));
            redealChecked(designedLevel(level, level % 2 == 0), mode,
                          game::boardMode(mode)->dealDifficulty(level));
        }
}

// Starts at level 2, so in steps of three it meets none of the levels of the test above. The
// difficulty is no longer tied to the level.
TEST_F(Redeals, FromAnyPositionOfADesignedLevelTheShuffleAtAnyDifficultyCanBeWonFromTheTrayAsItStands) {
    useSeed(23);
    for (std::int32_t level = 2; level <= test::designedLevels; level += 3) {
        SCOPED_TRACE("level " + std::to_string(level));
        redealChecked(designedLevel(level, level % 2 == 0), TypeGame::Classic, anyDifficulty());
    }
}

TEST_F(Redeals, FromAnyPositionOfAHardStackTheShuffleCanBeWonFromTheTrayAsItStands) {
    useSeed(22);
    const std::vector<game::UnlimitedSpec> pieces = allPieces();
    for (std::int32_t stack = 0; stack < 120; ++stack) {
        SCOPED_TRACE("stack " + std::to_string(stack));
        // Taken in turn by stack number, so each of the four gets 30 of the 120 stacks.
        const std::array<DealDifficulty, 4> difficulties{
                DealDifficulty::easiest(), DealDifficulty{4, 50, 1},
                game::boardMode(TypeGame::Unlimited)->dealDifficulty(1), DealDifficulty::hardest()};
        redealChecked(hardStack(pieces), TypeGame::Unlimited,
                      difficulties[static_cast<std::size_t>(stack % 4)]);
    }
}

// Six animals waiting once each: whatever is dealt, the next tap fills the tray.
TEST_F(Redeals, SixAnimalsWaitingAloneLeaveNoDeal) {
    const game::ClassicSpec spec = designedLevel(12, false);
    const BoardLayout layout(spec);
    // Built by hand with no tile taken. All tiles hold animal 7 until the loop gives twelve of
    // them to the animals 1 to 6.
    Position from = Position::start(std::vector<std::int32_t>(static_cast<std::size_t>(spec.lengthUnit), 7));
    for (std::int32_t animal = 1; animal <= 6; ++animal) {
        from.tray.push_back(animal);
        // Each waiting animal has its other two tiles on the board, animal 1 on tiles 1 and 7, so
        // the redeal is refused for the full tray and not for want of a third.
        from.values[static_cast<std::size_t>(animal)] = animal;
        from.values[static_cast<std::size_t>(animal + 6)] = animal;
    }
    EXPECT_FALSE(DealMaker::redeal(layout, from, DealDifficulty::hardest()));
}

TEST(Positions, ATapJoinsTheTrayAndTheThirdOfAnAnimalTakesAllThreeAway) {
    Position position = Position::start({1, 1, 2, 1});
    position.tap(0);
    // Tile 2 holds animal 2 and is tapped between the ones, so the three that vanishes at the last
    // tap was not side by side in the tray.
    position.tap(2);
    position.tap(1);
    EXPECT_EQ(position.tray, (std::vector<std::int32_t>{1, 2, 1}));
    position.tap(3);
    EXPECT_EQ(position.tray, (std::vector<std::int32_t>{2}));
    // Tiles that left the tray as a three still count as taken.
    EXPECT_EQ(position.taken.count(), 4);
}

TEST(Positions, AreOneWhateverTheTrayOrderAndWhateverTheTakenTilesHeld) {
    Position a = Position::start({1, 2, 3, 4});
    Position b = Position::start({9, 2, 3, 4});
    // Marked directly instead of tapped, so the trays stay empty until they are set below. Tile 0
    // holds 1 in one position and 9 in the other, which must not matter once it is gone.
    a.taken.set(0);
    b.taken.set(0);
    a.tray = {3, 1};
    b.tray = {1, 3};
    EXPECT_EQ(a, b);
    b.values[1] = 4;
    EXPECT_FALSE(a == b) << "a tile on the board holds another animal";
    // Put back before the next change, so each check differs from `a` in one respect only.
    b.values[1] = 2;
    // As long as the other tray, so it is the animals that tell them apart and not the count.
    b.tray = {1, 1};
    EXPECT_FALSE(a == b) << "other animals wait";
    b.tray = {1, 3};
    b.taken.set(3);
    EXPECT_FALSE(a == b) << "another tile was taken";
}

}  // namespace
