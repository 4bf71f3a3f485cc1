// One line per level, as clang-format leaves it.
#include "tools/levels/DifficultyTable.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace game::levels {

namespace {

// Rounds to the nearest whole percent: 0.946 becomes "95 %".
std::string percent(double rate) {
    return std::to_string(static_cast<int>(std::lround(rate * 100))) + " %";
}

// A braced initializer, used both as a table row and straight after the name of Hard's constant,
// so the order of the numbers must stay that of DealDifficulty's fields.
std::string entry(const fair::DealDifficulty& difficulty) {
    return "{" + std::to_string(difficulty.trayCap) + ", " + std::to_string(difficulty.sweep) + ", " +
           std::to_string(difficulty.candidates) + "}";
}

std::string measured(const TunedDifficulty& tuned) {
    return "aim " + percent(tuned.aim) + ", measured " + percent(tuned.measured);
}

}  // namespace

std::string DifficultyTable::text(const std::vector<TunedDifficulty>& designed, const TunedDifficulty& hard) {
    std::ostringstream out;
    out << "// The deal difficulty of every designed level and of Hard, {tray cap, sweep %, candidates}, as\n"
           "// `tslevels difficulty` tuned them (docs/levels.md), with the aim and the rate the tuning "
           "measured:\n"
           "// the careful bot's Classic rate without boosters, Hard's median with boosters. Written by the\n"
           "// tool: run it again rather than edit by hand.\n"
           "#include \"game/board/modes/DealDifficulties.h\"\n"
           "\n"
           "namespace game {\n"
           "\n"
           "const std::array<fair::DealDifficulty, "
        << designed.size() << "> tunedDesignedDifficulties{{\n";
    // The comments line up after the widest entry, as clang-format aligns them.
    std::size_t widest = 0;
    // Measured without the comma that each row gets below.
    for (const TunedDifficulty& tuned : designed)
        widest = std::max(widest, entry(tuned.difficulty).size());
    for (std::size_t i = 0; i < designed.size(); ++i) {
        const std::string row = entry(designed[i].difficulty) + ",";
        // The 1 stands for the comma and the 2 for the least gap. With a widest entry of 11
        // characters, its row of 12 gets 2 spaces and a row of 10 gets 4. No row is longer than
        // widest + 1, so the unsigned subtraction cannot wrap.
        out << "        " << row << std::string(widest + 1 - row.size() + 2, ' ') << "// level " << i + 1
            << ": " << measured(designed[i]) << "\n";
    }
    out << "}};\n"
           "\n"
           "// "
        << measured(hard)
        << "\n"
           "const fair::DealDifficulty tunedHardDifficulty"
        << entry(hard.difficulty)
        << ";\n"
           "\n"
           "}  // namespace game\n";
    return out.str();
}

bool DifficultyTable::write(const std::string& path, const std::vector<TunedDifficulty>& designed,
                            const TunedDifficulty& hard) {
    // Opening empties a file that already exists, before the new text is put together. If the open
    // fails, the stream stays failed, the insertion does nothing and the result is false.
    std::ofstream file(path);
    file << text(designed, hard);
    return static_cast<bool>(file);
}

}  // namespace game::levels
