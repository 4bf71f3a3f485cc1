// The tray's warning when one slot is left, through real taps on a small board.
#include <gtest/gtest.h>

#include "game/board/scene/TrayWarning.h"
#include "tests/game/board/BoardKit.h"

namespace {

class TrayWarningTest : public testing::Test, protected test::BoardKit {
protected:
    TrayWarningTest() {
        engine::Object& object = engine::createObject("panelQueue");
        tray = &object.add<engine::Image>();
        object.add<game::TrayWarning>().tray = *tray;
    }
    // Whether the tray leaves white at any frame over one pulse.
    bool pulses() {
        bool tinted = false;
        for (int frame = 0; frame < 60; ++frame) {
            engine.frame(test::frameSeconds);
            tinted = tinted || !(tray->color == engine::Color::white());
        }
        return tinted;
    }
    engine::Image* tray = nullptr;
};

TEST_F(TrayWarningTest, PulsesWithSixSlotsTakenAndStopsWhenAMatchFreesThem) {
    // Five different animals and a pair of the first: the pair's second tile completes a three.
    fill({{0, 0, 0, 1},
          {0, 0, 2, 2},
          {0, 0, 4, 3},
          {0, 0, 6, 4},
          {0, 0, 8, 5},
          {0, 2, 0, 1},
          {0, 2, 2, 1},
          {0, 2, 4, 6},
          {0, 2, 6, 7}});
    for (auto [x, y] : {std::pair{0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 0}})
        tap(0, x, y);
    EXPECT_FALSE(pulses()) << "five taken";
    tap(0, 2, 0);
    EXPECT_EQ(queue(), (std::vector<std::int32_t>{2, 3, 4, 5, 1, 1, 0}));
    EXPECT_TRUE(pulses()) << "six taken";
    tap(0, 2, 2);
    runFor(1);
    EXPECT_EQ(queue(), (std::vector<std::int32_t>{2, 3, 4, 5, 0, 0, 0}));
    EXPECT_FALSE(pulses()) << "the three vanished";
    EXPECT_EQ(tray->color, engine::Color::white());
}

}  // namespace
