// The soak test: plays board levels through the real scenes without a person. From the home screen it
// enters the mode, and for each level sets the saved level, lets a player choose every tap, taps by
// name through real hit-testing, and leaves through the end panels (next level after a win, home and
// the mode button again after a loss), with a pause and continue at the start of every play. One JSON
// line per play and a summary line go to the output; in debug builds the queue and the layer counts
// are checked after every tap.
//
// Like the scenario runner it drives the frame loop itself, so it is handed the engine.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "game/mode/BotDriver.h"
#include "game/state/TypeGame.h"

namespace engine {
class Engine;
}

namespace game {

// Who chooses the taps: anything that can read the board model and name what to tap.
class AutoplayPlayer {
public:
    virtual ~AutoplayPlayer() = default;
    // A new level is on the board and taps count.
    virtual void beginLevel() = 0;
    // The object to tap now: a free tile ("3_4_5"), "ButtonMatch3Script" or "ButtonRefreshScript".
    virtual std::string chooseTap() = 0;
};

struct AutoplayPlan {
    TypeGame mode = TypeGame::Classic;
    std::int32_t firstLevel = 1;
    std::int32_t lastLevel = 1;
    std::int32_t runs = 1;  // plays of each level in a row
};

class Autoplay {
public:
    Autoplay(engine::Engine& engine, AutoplayPlayer& player, std::ostream& out, std::ostream& err)
        : driver_(engine), player_(player), out_(out), err_(err) {}

    // Plays the plan from the home screen, which must be the scene loaded; 0, or 2 after the first
    // fault (a level that never takes taps, a tap that lands nowhere, a broken board) or for a plan
    // without a board mode, named on err.
    int run(const AutoplayPlan& plan);

private:
    using Fault = BotDriver::Fault;
    struct Play {
        bool won = false;
        std::int32_t taps = 0;
    };

    Play playLevel();
    void tapTile(const std::string& name);
    void pressBooster(const std::string& name);
    void leaveEndPanel(bool won);

    void checkBoard() const;

    BotDriver driver_;
    AutoplayPlayer& player_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace game
