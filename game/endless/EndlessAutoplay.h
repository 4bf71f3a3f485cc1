// The Endless soak test: plays runs through the real scenes without a person. From the home screen it
// opens the mode, pauses and continues once, then taps tiles by name through real hit-testing at a
// steady player's pace (threes nearest the end line first) until the run ends; it leaves through the
// game-over panel, by turns straight into a new run and by way of the home screen, and checks the
// best score saved and shown at home. One JSON line per run and a summary go to the output; in debug
// builds the selection and the spacing of the lines are checked after every tap.
//
// Like the scenario runner it drives the frame loop itself (through BotDriver), so it is handed the engine.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "game/mode/BotDriver.h"

namespace game {

class EndlessManager;

class EndlessAutoplay {
public:
    EndlessAutoplay(engine::Engine& engine, std::ostream& out, std::ostream& err)
        : driver_(engine), out_(out), err_(err) {}

    // Plays `runs` runs from the home screen, which must be the scene loaded, and ends there; 0, or 2
    // after the first fault (a run that never starts or never ends, a tap that lands nowhere, a broken
    // selection, a best score not saved), named on err.
    int run(std::int32_t runs);

private:
    using Fault = BotDriver::Fault;
    struct Run {
        std::int32_t score = 0;
        double seconds = 0;
        std::int32_t taps = 0;
    };

    Run playRun();
    void leaveGameOver(bool last, bool byHome);
    void checkBestScore(std::int32_t bestBefore, std::int32_t score) const;
    void checkField(const EndlessManager& manager) const;

    BotDriver driver_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace game
