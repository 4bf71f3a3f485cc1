// Scenario files: the game driven step by step without a person, one step a line.
#pragma once

#include <iosfwd>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// One frame of a scenario: 1/60 s.
inline constexpr float scenarioFrame = 1.0f / 60;

// Runs every step of the scenario text on the current engine. Dumps go to `out`; the first faulty
// step prints one line naming the scenario's line number to `err`. A quit of the game ends the run
// in the frame it happened: that frame is dumped and the remaining steps are skipped. Returns 0, or 2
// after a fault.
int runScenario(const std::string& text, const std::string& name, engine::Engine& engine, std::ostream& out,
                std::ostream& err);

}  // namespace app
