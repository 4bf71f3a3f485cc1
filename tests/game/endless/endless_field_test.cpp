// The Endless field over time, through the real scene: the three lines the run opens with, the first
// new line three seconds in, the one-unit spacing across a pause, and the end when the top line
// touches the end line.
#include <cmath>
#include <set>

#include "platform/timing.h"
#include "platform/tween.h"
#include "tests/game/endless/EndlessScene.h"

namespace {

// Steps the field frame by frame and compares tile heights with values worked out from the rise
// speed, the three-second line interval and the sizes of the colliders. Each test starts with
// enterEndless, which has already run one frame, so expected heights include one frame of rise and
// times count from that frame. Tiles are found by name, numbered in the order they are created,
// which tells a test the line a tile belongs to.
constexpr float exact = 1e-3f;
// A third of a unit per second gives 1/180, about 0.0056, per frame at 60 frames a second. That is
// more than the tolerance above, so a height that is one frame off fails.
constexpr float risePerFrame = 1.0f / 3 * app::scenarioFrame;
// Together with the end line's 0.05, contact begins when the two centres are less than half a unit
// apart.
constexpr float colliderHalfHeight = 0.45f;  // the tile's collider
constexpr float finishHalfHeight = 0.05f;    // the end line's

// Numbers run on across lines: u0 to u14 are the opening tiles, u15 to u19 the first new line.
std::string unit(int number) {
    return "u" + std::to_string(number);
}

class EndlessField : public test::EndlessScene {};

TEST_F(EndlessField, TheRunOpensWithThreeLinesOfFiveTwoOneAndZeroUnitsAboveTheStartLine) {
    enterEndless();
    EXPECT_FLOAT_EQ(endY(), 6.5f) << "2 units below the top of a 9:16 view of half-height 8.5";
    EXPECT_FLOAT_EQ(startY(), -7.5f) << "14 units below the end line";
    const std::vector<test::EndlessTile> inPlay = tiles();
    ASSERT_EQ(inPlay.size(), 15u);
    // A tile takes its x from a start place unchanged, so the lookup in this set compares floats
    // exactly.
    std::set<float> places;
    for (std::size_t i = 0; i < game::EndlessManager::startPlaces; ++i)
        places.insert(manager().arrStartPosition[i]->position().x);
    for (int line = 0; line < 3; ++line) {
        std::set<float> xs;
        for (int i = 0; i < 5; ++i) {
            const test::EndlessTile& tile = inPlay[static_cast<std::size_t>(line * 5 + i)];
            EXPECT_EQ(tile.name, unit(line * 5 + i));
            EXPECT_NEAR(tile.position.y, startY() + static_cast<float>(2 - line) + risePerFrame, exact)
                    << tile.name;
            EXPECT_TRUE(places.count(tile.position.x)) << tile.name << " stands on a start place";
            // The set drops repeats, so five entries after five tiles mean that no two of them
            // share a place.
            xs.insert(tile.position.x);
            EXPECT_GE(tile.value, 0);
            EXPECT_LT(tile.value, 8);
            EXPECT_FALSE(tile.selected || tile.highlighted);
        }
        EXPECT_EQ(xs.size(), 5u) << "five different places in line " << line;
    }
    EXPECT_EQ(label("textScore"), "0");
    EXPECT_EQ(label("textBestScore"), "Best Score : 0");
    // With nothing selected the value is -1, which lies outside the animal values 0 to 7 checked
    // above.
    EXPECT_EQ(manager().valueOfUnitTaped, -1);
    EXPECT_TRUE(engine::audio::musicState()->playing);
    EXPECT_EQ(engine::screenSleep(), engine::ScreenSleep::Never);
}

TEST_F(EndlessField, TheFirstNewLineComesThreeSecondsAfterTheFirstFrameOnTheStartLine) {
    enterEndless();
    const std::map<std::string, float> opening = heights();
    // These 179 frames stop just short of three seconds after the first frame; the next one
    // completes 180 and brings the line.
    runFrames(179);
    EXPECT_FALSE(shown(unit(15))) << "no new line before 3 s";
    runFrames(1);
    ASSERT_EQ(tiles().size(), 20u);
    const std::map<std::string, float> now = heights();
    for (int i = 15; i < 20; ++i)
        EXPECT_NEAR(now.at(unit(i)), startY() + risePerFrame, exact)
                << unit(i) << " starts on the start line";
    // 180 frames of 1/180 each make one unit, the distance between lines, so the new line comes in
    // exactly one unit below the previous one.
    for (const auto& [name, y] : opening)
        EXPECT_NEAR(now.at(name) - y, 1, exact) << name << " rose exactly one unit";
}

TEST_F(EndlessField, LinesStayExactlyOneUnitApartAcrossAPause) {
    enterEndless();
    runFor(4);
    tap("clickButtonPause");
    EXPECT_EQ(engine::timeScale(), 0);
    EXPECT_TRUE(shown("panelPause"));
    // Taken after the pause tap, because the frame of the tap itself still moves the field.
    const std::map<std::string, float> paused = heights();
    runFor(10);
    EXPECT_EQ(heights(), paused) << "nothing rises and no line comes while paused";
    tap("clickButtonContinue");
    EXPECT_EQ(engine::timeScale(), 1);
    runFor(8.5f);
    // Play lasts 4 seconds before the pause and 8.5 after it, so lines come at 3, 6, 9 and 12
    // seconds. The ten paused seconds must not count towards them.
    ASSERT_EQ(tiles().size(), 15u + 4 * 5) << "four new lines in the 12.5 s of play";
    // u34 belongs to the fourth new line, since 15 + 4 * 5 = 35 tiles are numbered from 0.
    // Measuring from it makes the check independent of how far the field has risen.
    const float newest = heights().at(unit(34));
    std::set<long> lines;
    for (const auto& [name, y] : heights()) {
        const float above = y - newest;
        EXPECT_NEAR(above, std::round(above), exact)
                << name << " is a whole number of units above the newest line";
        lines.insert(std::lround(above));
    }
    EXPECT_EQ(lines, (std::set<long>{0, 1, 2, 3, 4, 5, 6})) << "seven lines, one unit apart";
}

TEST_F(EndlessField, WithNoTapsTheRunEndsAsTheTopLineTouchesTheEndLineAndNeverBefore) {
    enterEndless();
    const float finishBottom = endY() - finishHalfHeight;
    // Starts at one frame, the one enterEndless has already run.
    float seconds = app::scenarioFrame;
    while (!manager().isGameOver && seconds < 40) {
        runFrames(1);
        seconds += app::scenarioFrame;
        std::string touching;
        for (const test::EndlessTile& tile : tiles())
            if (tile.position.y + colliderHalfHeight > finishBottom)
                touching = tile.name;
        // Compared in both directions on every frame: ending before a contact fails, and so does a
        // contact that does not end the run.
        ASSERT_EQ(manager().isGameOver, !touching.empty()) << "at " << seconds << " s";
        if (!touching.empty()) {
            EXPECT_LT(std::stoi(touching.substr(1)), 5) << "a tile of the top pre-placed line touched first";
        }
    }
    // The top line starts at -5.5 and touches when its centre reaches 6.0. These 11.5 units take
    // 34.5 seconds at a third of a unit per second.
    EXPECT_LE(seconds, 36.0f);
    EXPECT_FALSE(shown("endPosition")) << "the end line is hidden at its first contact";
    EXPECT_FALSE(shown("clickButtonPause"));
    EXPECT_TRUE(game::GameStatic::isPause);
    EXPECT_FALSE(engine::audio::musicState()->playing);
    EXPECT_EQ(engine::screenSleep(), engine::ScreenSleep::SystemSetting);
    EXPECT_EQ(sounds(), std::vector<std::string>{"drop"});
    EXPECT_FALSE(engine::isRunning(manager().coroutineInit)) << "no line comes after the end";
}

TEST_F(EndlessField, AtTheEndEveryTileFallsToTheStartLineAndThePanelShowsAfterTheFall) {
    enterEndless();
    while (!manager().isGameOver)
        runFrames(1);
    // Empties the list, which already holds the sound of the contact, so the later check sees just
    // the sounds of the fall.
    sounds();
    // This wait and the next one bracket the panel between 1.45 and 1.55 seconds after the end.
    runFor(1.45f);
    EXPECT_FALSE(shown("panelGameOver"));
    runFor(0.1f);
    EXPECT_TRUE(shown("panelGameOver"));
    EXPECT_EQ(sounds(), std::vector<std::string>{"gameOver"});
    for (const test::EndlessTile& tile : tiles())
        EXPECT_NEAR(tile.position.y, startY(), exact) << tile.name << " fell to the start line";
    EXPECT_EQ(label("textGameOverScore"), "Score 0");
    EXPECT_EQ(label("textGameOverBest"), "Best Score : 0");
    // Now 1.65 seconds after the end; at 1.55 the tiles still lay on the start line.
    runFor(0.1f);
    EXPECT_TRUE(tiles().empty()) << "destroyed 1.6 s after the end";
    runFor(0.3f);
    EXPECT_EQ(engine::tween::activeCount(), 0) << "the tiles' tweens ended with them, the card has popped in";
    EXPECT_EQ(named("panelGameOverCard")->local().scale, (engine::Vec3{1, 1, 1}));
}

}  // namespace
