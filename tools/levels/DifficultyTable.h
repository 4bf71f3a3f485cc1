// The source file that holds the tuned deal difficulties, game/board/modes/TunedDifficulties.cpp: the
// tables of DealDifficulties.h written out, each entry with the aim and what the tuning measured.
#pragma once

#include <string>
#include <vector>

#include "tools/levels/DifficultyTuner.h"

namespace game::levels {

class DifficultyTable {
public:
    DifficultyTable() = delete;

    static constexpr const char* defaultPath = "game/board/modes/TunedDifficulties.cpp";

    // `designed`: levels 1, 2, … in order.
    static std::string text(const std::vector<TunedDifficulty>& designed, const TunedDifficulty& hard);
    // False when the file cannot be written.
    static bool write(const std::string& path, const std::vector<TunedDifficulty>& designed,
                      const TunedDifficulty& hard);
};

}  // namespace game::levels
