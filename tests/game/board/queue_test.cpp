// The queue: where an entering tile goes, three alike vanishing, the queue closing up, win and loss.
#include <gtest/gtest.h>

#include <map>

#include "tests/TableNames.h"
#include "tests/game/board/BoardKit.h"

namespace {

using game::GameStatic;
using game::MatrixStatic;

// Letters name animals (A = 1); each letter of `waiting` and `entering` is one free tile on layer 0,
// row 0 for the waiting ones in queue order and row 2 for the entering one. More letters on the
// board than in the queue keep the level from being won.
struct QueueCase {
    // Has to be an order the queue itself would produce, with equal letters side by side; "ABA"
    // would regroup to "AAB" and fail the check in `setUpQueue`.
    const char* waiting;
    char entering;
    const char* after;  // the queue once the entering tile is in, '_' for an empty slot
    // How far the tile count drops on the entering tap: 3 when a group is completed, otherwise 0,
    // because moving a tile to the queue does not lower the count.
    std::int32_t matchedTiles;
};

std::ostream& operator<<(std::ostream& out, const QueueCase& c) {
    return out << c.waiting << " + " << c.entering;
}

std::int32_t animal(char letter) {
    return letter - 'A' + 1;
}

// Writes slot values as the table does, so 1, 2, 2, 0, 0, 0, 0 becomes "ABB____" and a failed row
// can be read directly.
std::string lettersOf(const std::vector<std::int32_t>& queue) {
    std::string letters;
    for (std::int32_t value : queue)
        letters += value == 0 ? '_' : static_cast<char>('A' + value - 1);
    return letters;
}

class QueueBoard : public testing::Test, protected test::BoardKit {
protected:
    // The waiting tiles tapped in order, then the entering tile on the board, plus spare tiles
    // (two of each letter, on row 4) so the level goes on.
    void setUpQueue(const std::string& waiting, char entering) {
        std::vector<test::TileAt> tiles;
        for (std::size_t i = 0; i < waiting.size(); ++i)
            tiles.push_back({0, 0, static_cast<std::int32_t>(i), animal(waiting[i])});
        tiles.push_back({0, 2, 0, animal(entering)});
        for (std::int32_t y = 0; y < 8; ++y)
            tiles.push_back({0, 4, y, y / 2 + 1});
        fill(tiles);
        for (std::size_t i = 0; i < waiting.size(); ++i)
            tap(0, 0, static_cast<std::int32_t>(i));
        // Confirms that the taps produced the wanted starting queue. A failure here leaves only
        // this helper, and the calling test goes on.
        ASSERT_EQ(lettersOf(queue()).substr(0, waiting.size()), waiting);
        // Drops the sounds of the preparing taps, so tests see only what the entering tap plays.
        sounds();
    }
};

class QueueInsertion : public QueueBoard, public testing::WithParamInterface<QueueCase> {};

TEST_P(QueueInsertion, AnEnteringTileJoinsItsKindAndThreeAlikeVanish) {
    const QueueCase& c = GetParam();
    setUpQueue(c.waiting, c.entering);
    // Taken after the waiting tiles are in, so the difference below belongs to the entering tap
    // alone.
    const std::int32_t before = MatrixStatic::amountUnit;
    tap(0, 2, 0);
    EXPECT_EQ(lettersOf(queue()), c.after);
    EXPECT_EQ(before - MatrixStatic::amountUnit, c.matchedTiles);
    std::vector<std::string> expectedSounds{"tapUnit"};
    if (c.matchedTiles > 0)
        expectedSounds.insert(expectedSounds.begin(), "match");
    EXPECT_EQ(sounds(), expectedSounds) << "the match sound starts before the tap sound of the same tap";
    for (std::size_t slot = 0; slot < 7; ++slot) {
        const std::int32_t value = MatrixStatic::queue7Value[slot];
        // Values and objects are two parallel arrays, and shifting right or closing up must move
        // both together. An object left behind in an empty slot, or a value without its object,
        // fails here.
        ASSERT_EQ(static_cast<bool>(MatrixStatic::queue7Object[slot]), value != 0) << "slot " << slot;
        if (value != 0) {
            EXPECT_EQ(MatrixStatic::unitOf(*MatrixStatic::queue7Object[slot]).getSpriteAnimal()->path,
                      test::animalSprite(value)->path)
                    << "the tile in slot " << slot << " shows the animal the slot records";
        }
    }
    // Holds for "ABCDEE" with E as well: the seventh tile completes a group, so the three vanish
    // and the full queue does not count as a loss.
    EXPECT_FALSE(GameStatic::isLose);
    EXPECT_FALSE(GameStatic::isWin);
}

// The rows cover entering at the end, entering behind the last of its kind, and a group vanishing
// at the front, in the middle and at the back. In "ABCDE" with A, the new tile takes the second
// slot and B to E move one to the right, giving "AABCDE_".
INSTANTIATE_TEST_SUITE_P(
        Queue, QueueInsertion,
        testing::Values(QueueCase{"", 'A', "A______", 0}, QueueCase{"AB", 'B', "ABB____", 0},
                        QueueCase{"ABCD", 'B', "ABBCD__", 0}, QueueCase{"ABC", 'D', "ABCD___", 0},
                        QueueCase{"AAB", 'A', "B______", 3}, QueueCase{"ABB", 'B', "A______", 3},
                        QueueCase{"AABCDE", 'A', "BCDE___", 3}, QueueCase{"ABCDEE", 'E', "ABCD___", 3},
                        QueueCase{"ABBCDE", 'B', "ACDE___", 3}, QueueCase{"ABCDE", 'A', "AABCDE_", 0}),
        test::rowName);

// Every tile of the queue stands over the slot it is recorded in once the slides have run.
TEST_F(QueueBoard, EachWaitingTileEndsOverItsSlotAfterShiftingRightAndClosingUpInOneTap) {
    setUpQueue("AAB", 'A');
    // The B starts in slot 2. The entering A takes that slot and pushes B to slot 3, then the
    // three A vanish and B closes up to slot 0, all within one tap. Only the last target may count
    // when the slides have run.
    engine::Object& b = tile(0, 0, 2);
    tap(0, 2, 0);
    runFor(GameStatic::timeMoveFast);
    EXPECT_EQ(MatrixStatic::queue7Object[0].get(), &b);
    EXPECT_FLOAT_EQ(b.position().x, slots[0]->position().x);
    EXPECT_FLOAT_EQ(b.position().y, slots[2]->position().y) << "it slid along the queue only";
}

TEST_F(QueueBoard, ATileFliesToItsSlotOverTheFastMoveTime) {
    setUpQueue("AB", 'B');
    engine::Object& entering = tile(0, 2, 0);
    tap(0, 2, 0);
    runFor(GameStatic::timeMoveFast / 2);
    // Halfway through, the tile must still be above the slot, which shows that it travels over the
    // whole time and does not jump there.
    EXPECT_GT(entering.position().y, slots[2]->position().y);
    runFor(GameStatic::timeMoveFast / 2);
    EXPECT_FLOAT_EQ(entering.position().x, slots[2]->position().x);
    EXPECT_FLOAT_EQ(entering.position().y, slots[2]->position().y);
    // A tile in the queue no longer reacts to taps, so it cannot enter a second time.
    EXPECT_FALSE(game::MatrixStatic::unitOf(entering).canvasGroup->interactable);
}

TEST_F(QueueBoard, ThreeAlikeRiseGrowAndFadeAfterTheFlightButStayInTheModel) {
    setUpQueue("AA", 'A');
    std::vector<engine::Object*> three{&tile(0, 0, 0), &tile(0, 0, 1), &tile(0, 2, 0)};
    tap(0, 2, 0);
    for (engine::Object* vanishing : three) {
        // The three stop catching taps in the same call, although they stay fully visible until
        // the last one has arrived.
        EXPECT_FALSE(game::MatrixStatic::unitOf(*vanishing).canvasGroup->blocksRaycasts) << "at once";
        EXPECT_FLOAT_EQ(game::MatrixStatic::unitOf(*vanishing).canvasGroup->alpha, 1);
    }
    runFor(GameStatic::timeMoveFast);
    EXPECT_FLOAT_EQ(game::MatrixStatic::unitOf(*three[0]).canvasGroup->alpha, 1) << "waits for the flight";
    // The fade starts only after the flight, so the two times add up: at this point the tiles are
    // transparent, grown to 1.3 and level with `moveTo`.
    runFor(GameStatic::timeUnitDestroy);
    for (engine::Object* vanished : three) {
        const game::UnitScript& unit = game::MatrixStatic::unitOf(*vanished);
        EXPECT_FLOAT_EQ(unit.canvasGroup->alpha, 0);
        EXPECT_FLOAT_EQ(vanished->local().scale.x, 1.3f);
        EXPECT_FLOAT_EQ(vanished->local().scale.y, 1.3f);
        EXPECT_FLOAT_EQ(vanished->position().y, moveTo->position().y);
    }
    // The grid keeps the object after it has faded, so pointers to it remain usable while the
    // level lasts.
    EXPECT_EQ(MatrixStatic::object_matrix0_9x9.at(2, 0).get(), three[2]) << "kept until the level is left";
}

TEST_F(QueueBoard, SixDifferentAndASeventhLoseAndTheQueueFades) {
    setUpQueue("ABCDEF", 'G');
    tap(0, 2, 0);
    EXPECT_EQ(lettersOf(queue()), "ABCDEFG");
    EXPECT_TRUE(GameStatic::isLose);
    EXPECT_FALSE(GameStatic::isWin);
    EXPECT_FALSE(GameStatic::isClickable);
    runFor(GameStatic::timeUnitDestroy);
    // Every slot is filled once the level is lost, so each object can be dereferenced without a
    // check.
    for (const auto& queued : MatrixStatic::queue7Object)
        EXPECT_FLOAT_EQ(game::MatrixStatic::unitOf(*queued).canvasGroup->alpha, GameStatic::valueFadeColor);
}

TEST_F(QueueBoard, TheLastThreeOfALevelWinInTheSameTapWhileTheyStillFly) {
    // Fills the board directly, because `setUpQueue` adds spare tiles that would keep the level
    // from being won.
    fill({{0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 2, 1}});
    tap(0, 0, 0);
    tap(0, 0, 1);
    EXPECT_FALSE(GameStatic::isWin);
    tap(0, 0, 2);
    EXPECT_EQ(MatrixStatic::amountUnit, 0);
    EXPECT_TRUE(GameStatic::isWin);
    EXPECT_FALSE(GameStatic::isLose);
    EXPECT_FALSE(GameStatic::isClickable);
    // No time has run since the last tap, so the win is decided by the model and does not wait for
    // the animation.
    EXPECT_FLOAT_EQ(game::MatrixStatic::unitOf(tile(0, 0, 2)).canvasGroup->alpha, 1) << "still to fade";
}

TEST_F(QueueBoard, TapsAfterTheEndAreRefusedWithoutASound) {
    setUpQueue("ABCDEF", 'G');
    tap(0, 2, 0);
    sounds();
    const std::vector<std::int32_t> full = queue();
    // A spare A that is still on the board. Being refused means that it keeps its value of 1 in
    // the grid, the queue stays as it was and no tap sound is played.
    tap(0, 4, 0);
    EXPECT_EQ(queue(), full);
    EXPECT_EQ(valueAt(0, 4, 0), 1);
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
