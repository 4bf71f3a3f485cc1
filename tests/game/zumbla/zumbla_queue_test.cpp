// The Zumbla queue through the real scene: where a tapped tile goes, three alike vanishing and
// scoring, the queue closing up, and seven different animals ending the run.
#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/GameStatic.h"
#include "tests/TableNames.h"
#include "tests/game/zumbla/ZumblaScene.h"

namespace {

using game::GameStatic;

// Spaces only make the case tables readable. Dropping them also lets a queue and the tapped letter
// be joined directly: "A B" and 'C' become "A BC", which yields A, B, C.
std::vector<char> lettersOf(const std::string& text) {
    std::vector<char> letters;
    for (char c : text)
        if (c != ' ')
            letters.push_back(c);
    return letters;
}

struct QueueCase {
    const char* name;
    const char* before;  // the queue from slot 0, each letter one animal
    char tapped;
    const char* after;  // once every tween has ended
    std::int32_t score;
    bool over;
};

std::ostream& operator<<(std::ostream& out, const QueueCase& c) {
    return out << c.name;
}

// Letters stand for animals because the chain's contents come from the random source. castAnimals
// has to run before the first tapLetter or queueLetters, as it fills the two maps they read.
class ZumblaQueueScene : public test::ZumblaScene {
protected:
    // Gives each letter an animal with enough tiles in the chain for every tap of it.
    void castAnimals(const std::string& letters) {
        std::map<char, std::size_t> needed;
        for (char letter : lettersOf(letters))
            ++needed[letter];
        std::vector<std::pair<char, std::size_t>> byNeed(needed.begin(), needed.end());
        // The letters that need most tiles choose first. In "A A B C D E" with a tapped A, the A
        // needs three tiles and the others one, so a late choice could leave A only animals with
        // too few.
        std::sort(byNeed.begin(), byNeed.end(),
                  [](const auto& a, const auto& b) { return a.second > b.second; });
        auto available = chainByValue();
        for (const auto& [letter, count] : byNeed) {
            auto found = std::find_if(available.begin(), available.end(), [count = count](const auto& entry) {
                return entry.second.size() >= count;
            });
            ASSERT_NE(found, available.end()) << "no animal has " << count << " tiles for " << letter;
            animal_[letter] = found->first;
            tiles_[letter] = found->second;
            // An animal once given is taken out, so two letters never share one and unintended
            // matches can't happen. The key and names are copied before the erase invalidates the
            // iterator.
            available.erase(found);
        }
    }
    // Takes the front-most tile of the letter not yet used and forgets it, so repeated taps hit
    // different tiles. The name is returned so that a test can check what became of the tile.
    std::string tapLetter(char letter) {
        std::vector<std::string>& left = tiles_[letter];
        const std::string name = left.front();
        left.erase(left.begin());
        tap(name);
        return name;
    }
    // Translates animal values back to letters in slot order. Empty slots are skipped, so the text
    // tells the order of the tiles but not their slot numbers.
    std::string queueLetters() const {
        std::string letters;
        for (std::int32_t value : manager().arrQueueValue) {
            if (value == 0)
                continue;
            for (const auto& [letter, animal] : animal_)
                if (animal == value)
                    letters += std::string(letters.empty() ? "" : " ") + letter;
        }
        return letters;
    }

    std::map<char, std::int32_t> animal_;
    std::map<char, std::vector<std::string>> tiles_;
};

class ZumblaQueue : public ZumblaQueueScene, public testing::WithParamInterface<QueueCase> {};

TEST_P(ZumblaQueue, ATappedTileJoinsItsKindAndThreeAlikeVanish) {
    const QueueCase& c = GetParam();
    play(15);
    castAnimals(std::string(c.before) + c.tapped);
    for (char letter : lettersOf(c.before))
        tapLetter(letter);
    // Gives the earlier tiles time to move before the tap under test.
    runFor(0.3f);
    const std::string last = tapLetter(c.tapped);
    // Checked before another frame is run by the test: the end of the run is decided by the tap
    // itself, not by the tweens that follow.
    EXPECT_EQ(manager().isGameOver, c.over);
    // Longer than the four tenths of a second after which a match is scored.
    runFor(0.6f);

    EXPECT_EQ(queueLetters(), c.after);
    EXPECT_EQ(manager().currentScore, c.score);
    EXPECT_EQ(label("textScore"), std::to_string(c.score));
    for (std::size_t slot = 0; slot < 7; ++slot) {
        const auto& tile = manager().arrQueueObject[slot];
        // The two queue arrays must agree: a slot holds an object exactly when its value is not 0.
        EXPECT_EQ(static_cast<bool>(tile), manager().arrQueueValue[slot] != 0) << "slot " << slot;
        if (!tile)
            continue;
        EXPECT_NEAR(tile->position().x, manager().arrQueuePosition[slot]->position().x, 1e-4f)
                << "slot " << slot;
        EXPECT_EQ(tile->tag(), GameStatic::TagPlayer);
        const engine::Color tint = tile->get<game::Zumbla_Unit>()->spriteUnit->color;
        // Either all the tiles left in the queue are tinted, when the run is over, or none is.
        EXPECT_EQ(tint == GameStatic::colorFade, c.over) << "slot " << slot;
    }
    if (c.score > 0) {
        EXPECT_FALSE(shown(last)) << "the three alike are gone";
    }
    EXPECT_EQ(GameStatic::isClickable, !c.over);
}

// "A A B C D E" holds six tiles. The seventh, an A, completes three alike, which leaves "B C D E"
// and one point, while seven different animals fill the queue and end the run.
INSTANTIATE_TEST_SUITE_P(
        Cases, ZumblaQueue,
        testing::Values(QueueCase{"FirstEmptySlotForANewAnimal", "A B", 'C', "A B C", 0, false},
                        QueueCase{"BesideItsKindTheRestSlideRight", "A B C", 'A', "A A B C", 0, false},
                        QueueCase{"SeventhTileThatMatchesNeverLoses", "A A B C D E", 'A', "B C D E", 1,
                                  false},
                        QueueCase{"MatchInTheMiddleClosesUp", "A B B C", 'B', "A C", 1, false},
                        QueueCase{"SevenDifferentGreyAndEnd", "A B C D E F", 'G', "A B C D E F G", 0, true}),
        test::rowName);

TEST_F(ZumblaQueueScene, TheScoreRisesByOneFourTenthsOfASecondAfterAMatch) {
    play(15);
    castAnimals("AAA");
    tapLetter('A');
    tapLetter('A');
    // Reading the sounds also clears them, so the next reading holds those of the third tap alone.
    sounds();
    tapLetter('A');
    EXPECT_EQ(sounds(), (std::vector<std::string>{"tapUnit", "match"}));
    // The label is read at 0.35 s and again at 0.45 s, on both sides of the 0.4 s delay.
    runFor(0.35f);
    EXPECT_EQ(label("textScore"), "0");
    runFor(0.1f);
    EXPECT_EQ(label("textScore"), "1");
    EXPECT_EQ(manager().currentScore, 1);
}

}  // namespace
