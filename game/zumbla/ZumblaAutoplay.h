// The Zumbla soak test: plays runs through the real scene without a person. From the home screen it
// opens "Zumbla", and in every run pauses and continues once, lets the bot choose every tap at a
// player's pace, taps by name through real hit-testing, and leaves through the game-over card (play
// again, and home after the last run). One JSON line per run and a summary line go to the output;
// in debug builds the queue is checked after every tap.
//
// Like the scenario runner it drives the frame loop itself, so it is handed the engine.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "game/mode/BotDriver.h"

namespace game {

class ZumblaAutoplay {
public:
    ZumblaAutoplay(engine::Engine& engine, std::ostream& out, std::ostream& err)
        : driver_(engine), out_(out), err_(err) {}

    // Plays `runs` runs from the home screen, which must be the scene loaded; 0, or 2 after the
    // first fault (a run that never takes taps or never ends, a tap that lands nowhere, a broken
    // queue), named on err.
    int run(std::int32_t runs);

private:
    using Fault = BotDriver::Fault;
    struct Run {
        std::int32_t taps = 0;
        double seconds = 0;
        bool queueFull = false;
    };

    Run playRun();
    void tapTile(const std::string& name);
    void checkQueue() const;

    BotDriver driver_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace game
