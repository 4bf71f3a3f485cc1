// How an Endless run ends and is left, through the real scene: the best score saved only when beaten
// and at once, the quit that clears the field, leaving in the middle of the end-of-run fall, and a
// save file that cannot be written.
#include "game/endless/EndlessBot.h"
#include "platform/tween.h"
#include "tests/SavedMembers.h"
#include "tests/TableNames.h"
#include "tests/game/endless/EndlessScene.h"

namespace {

// Plays real Endless runs by taps and frames, then compares the record in memory, the labels on
// screen and the saved file. One helper lets the bot tap up to a given score, the other steps
// frames until the manager reports the end. The tests share the static game state, so a record
// that a run should start from has to be set before the scene is entered. Scoring comes before
// running to the end, since an ended run takes no more taps.
class EndlessEnding : public test::EndlessScene {
protected:
    // Taps threes as the bot chooses them until the score reaches `score`.
    void scoreUpTo(std::int32_t score) {
        // A run that ends early also leaves the loop, and the closing assertion then reports the
        // score it stopped at. A target of 0 taps nothing.
        while (manager().currentScore < score && !manager().isGameOver) {
            std::vector<game::EndlessTileSight> sight;
            for (const test::EndlessTile& tile : tiles())
                sight.push_back({tile.name, tile.value, tile.position.y, tile.selected});
            // The sight is rebuilt for every choice because a tap changes which tiles are
            // selected. An empty choice means there is nothing to tap yet, so time passes to bring
            // the tiles on.
            const std::string choice = game::chooseEndlessTap(sight);
            if (choice.empty())
                runFor(1);
            else
                tap(choice);
        }
        ASSERT_EQ(manager().currentScore, score);
    }
    void runUntilTheEnd() {
        // The limit of 3600 frames turns a run that never ends into a failed assertion instead of
        // a hanging test.
        for (int frame = 0; frame < 60 * 60 && !manager().isGameOver; ++frame)
            runFrames(1);
        ASSERT_TRUE(manager().isGameOver);
    }
};

struct BestCase {
    const char* name;
    std::int32_t bestBefore;
    std::int32_t score;
    bool saved;
};

std::ostream& operator<<(std::ostream& out, const BestCase& bestCase) {
    return out << bestCase.name;
}

class EndlessBestScore : public EndlessEnding, public testing::WithParamInterface<BestCase> {};

// A level number changed in memory only shows in the file if the end of the run saved the record.
TEST_P(EndlessBestScore, TheBestScoreIsSavedAtTheEndOnlyWhenBeaten) {
    const BestCase& bestCase = GetParam();
    game::GameStatic::dataSpec->bestScoreEndless = bestCase.bestBefore;
    game::GameStatic::dataSpec->levelClassic = 9;
    enterEndless();
    EXPECT_EQ(label("textBestScore"), "Best Score : " + std::to_string(bestCase.bestBefore));
    scoreUpTo(bestCase.score);
    runUntilTheEnd();
    // With 3 before and 6 scored the best is 6; with 9 before and 3 scored it stays 9.
    const std::int32_t best = std::max(bestCase.bestBefore, bestCase.score);
    EXPECT_EQ(game::GameStatic::dataSpec->bestScoreEndless, best);
    EXPECT_EQ(label("textBestScore"), "Best Score : " + std::to_string(best));
    if (bestCase.saved) {
        // Checked before another frame runs, so a save made later with the game-over panel would
        // fail here.
        EXPECT_TRUE(test::holdsMembers(savedData(),
                                       {{"levelClassic", 9}, {"levelTravel", 1}, {"bestScoreEndless", best}}))
                << "saved in the frame the run ended";
    } else {
        EXPECT_TRUE(test::holdsMembers(savedData(), {{"levelClassic", 1}})) << "not saved";
    }
    runFor(1.5f);
    EXPECT_EQ(label("textGameOverBest"),
              bestCase.saved ? "New best score!" : "Best Score : " + std::to_string(best));
}

INSTANTIATE_TEST_SUITE_P(Endless, EndlessBestScore,
                         testing::Values(BestCase{"AHigherScoreSaves", 3, 6, true},
                                         BestCase{"AnEqualScoreDoesNotSave", 6, 6, false},
                                         BestCase{"ALowerScoreDoesNotSave", 9, 3, false},
                                         BestCase{"NoPointsOnAFreshRecordDoNotSave", 0, 0, false}),
                         test::rowName);

TEST_F(EndlessEnding, QuitFromThePausePanelClearsTheFieldAndTheHomeScreenShowsTheSavedBest) {
    enterEndless();
    scoreUpTo(3);
    runUntilTheEnd();
    runFor(1.6f);
    tap("OpenEndless");
    runFrames(1);
    EXPECT_EQ(label("textBestScore"), "Best Score : 3") << "a new run shows the best just saved";
    tap("clickButtonPause");
    // Quitting from the pause has to set the time scale back from 0, or the next scene would stand
    // still.
    manager().clickButtonQuit();
    EXPECT_EQ(engine::timeScale(), 1);
    // No frame has run since the quit, so the tiles can still be found and are checked for being
    // marked, not for being gone.
    for (engine::Object* tile : engine::findAllWithTag(game::GameStatic::TagUnit))
        EXPECT_TRUE(tile->isDestroying()) << tile->name();
    tap("OpenHome");
    ASSERT_EQ(engine::activeScene(), "Home");
    runFrames(1);
    EXPECT_EQ(label("textLevelEndless"), "Best score 3");
    EXPECT_TRUE(test::holdsMembers(savedData(), {{"bestScoreEndless", 3}}));
}

TEST_F(EndlessEnding, LeavingDuringTheEndOfRunFallLeavesNoTileRoutineOrTweenRunning) {
    // The empty scene adds nothing of its own, so a tween or sound found after the change comes
    // from the run that was left.
    engine::registerScene("EmptyForTest", [] {});
    enterEndless();
    runUntilTheEnd();
    runFor(0.5f);
    // Without tiles still in play the quit would have nothing to interrupt and the checks below
    // would prove nothing.
    ASSERT_FALSE(tiles().empty()) << "still falling";
    manager().clickButtonQuit();
    engine::loadScene("EmptyForTest");
    runFrames(2);
    EXPECT_EQ(engine::tween::activeCount(), 0);
    EXPECT_EQ(engine::timeScale(), 1);
    // Takes the sounds heard so far out of the way, so the check after the wait sees just the
    // later ones.
    sounds();
    runFor(2);
    EXPECT_TRUE(sounds().empty()) << "the end-of-run routine ended with its scene";
    EXPECT_FALSE(shown("panelGameOver"));
    EXPECT_FALSE(shown("u0"));
}

TEST_F(EndlessEnding, ARunThatEndsInTheFrameOfThePauseEndsWhenContinued) {
    enterEndless();
    // Looks one frame ahead: 0.45 reaches from a tile's centre to its upper edge and 1/180 is one
    // frame's rise. With the line at 6.5 its lower edge is 6.45, so a tile counts from just above
    // y 5.994.
    const float finishBottom = named("endPosition")->position().y - 0.05f;
    const auto touchesNextFrame = [&] {
        for (const test::EndlessTile& tile : tiles())
            if (tile.position.y + 0.45f + 1.0f / 180 > finishBottom)
                return true;
        return false;
    };
    while (!touchesNextFrame())
        runFrames(1);
    tap("clickButtonPause");
    ASSERT_TRUE(manager().isGameOver) << "the pause's own frame still moved the field";
    EXPECT_TRUE(shown("panelPause"));
    // Continuing must lift the pause without reviving the run: time flows again so that the
    // game-over panel can come, while taps and music stay off.
    tap("clickButtonContinue");
    EXPECT_FALSE(shown("panelPause"));
    EXPECT_FALSE(shown("clickButtonPause")) << "no pause button on an ended run";
    EXPECT_TRUE(game::GameStatic::isPause) << "no taps on an ended run";
    EXPECT_FALSE(engine::audio::musicState()->playing);
    EXPECT_EQ(engine::timeScale(), 1);
    runFor(1.5f);
    EXPECT_TRUE(shown("panelGameOver"));
}

// A file on a read-only file system stands in for a save that cannot be written.
TEST_F(EndlessEnding, ASaveThatCannotBeWrittenLeavesTheRunPlayable) {
    enterEndless();
    game::GameStatic::PATH_DATA = "/proc/version";
    scoreUpTo(3);
    runUntilTheEnd();
    EXPECT_EQ(game::GameStatic::dataSpec->bestScoreEndless, 3);
    EXPECT_EQ(label("textBestScore"), "Best Score : 3");
    runFor(1.6f);
    EXPECT_TRUE(shown("panelGameOver"));
    tap("OpenHome");
    runFrames(1);
    // The file could not take the score, so the home screen can have it only from the record in
    // memory.
    EXPECT_EQ(label("textLevelEndless"), "Best score 3");
}

}  // namespace
