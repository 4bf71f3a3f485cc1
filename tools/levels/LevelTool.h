// The level tool's commands: "generate" designs and tunes the 200 Classic levels and the 50 Unlimited
// pieces and writes their files; "pieces" does so for the pieces alone; "difficulty" tunes how hard
// each level's certified deal is dealt and writes game/board/modes/TunedDifficulties.cpp
// (DifficultyTuner); "measure" plays the files in a resources folder with the bot, dealt as the game
// deals them, and writes the win rates as CSV tables for the report and its plots;
// "fairness" asks the exact search how many of today's plain deals can be won (FairnessSurvey).
//
//   tslevels generate [--seed N] [--resources DIR] [--levels A-B] [--log FILE.csv]
//   tslevels pieces [--seed N] [--resources DIR] [--log FILE.csv]
//   tslevels difficulty [--seed N] [--resources DIR] [--log FILE.csv] [--table FILE.cpp]
//   tslevels measure [--seed N] [--resources DIR] [--levels A-B] [--deals N] [--stacks N]
//                    [--stack-deals N] [--out DIR] [--workers N]
//   tslevels fairness [--seed N] [--resources DIR] [--deals N] [--stacks N] [--budget N]
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace game::levels {

class LevelTool {
public:
    LevelTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    // 0 on success, 2 on a usage error or a file that cannot be read or written.
    int run(const std::vector<std::string>& args);

private:
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace game::levels
