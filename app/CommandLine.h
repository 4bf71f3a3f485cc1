// The program's options, read from the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The largest window or headless screen side: an 8K screen in either orientation fits, and a frame
// of 8192 × 8192 pixels still takes only 256 MB.
inline constexpr int largestWindowSide = 8192;

struct Options {
    std::string scene = "Home";
    std::string dataDir;    // empty: the platform's per-user folder
    std::string resources;  // empty: the packaged resources folder
    std::optional<std::uint64_t> seed;
    std::string language;               // empty: the system's
    std::optional<std::int64_t> clock;  // seconds since the epoch, overriding the local clock
    int windowWidth = 540;
    int windowHeight = 960;
    bool windowGiven = false;  // headless runs keep the 1080 × 1920 reference screen unless given
    bool plainDeals = false;   // --deals plain: board levels shuffle their animals as before certified deals
    bool headless = false;
    bool help = false;     // print the usage and stop
    bool version = false;  // print the version and stop
    std::string scenario;
    std::string screenshot;
    // --autoplay MODE --levels A-B [--runs N]: the board modes played headless by the level bot;
    // --autoplay endless|zumbla [--runs N]: runs of a score mode played by its bot.
    std::string autoplay;  // "classic", "travel", "unlimited", "endless" or "zumbla"; empty: no autoplay
    int firstLevel = 0;
    int lastLevel = 0;
    int runs = 1;  // plays of each level, or Endless or Zumbla runs
    // The developer tools: the checkout the editors write into (empty: the one the program was built
    // from), the icon folder RenameFile numbers (empty: NewFolder in that checkout), and the asset checks
    // run from the command line instead of the game.
    std::string devProject;
    std::string iconFolder;
    bool checkAssets = false;
};

// The options, or an error message naming the fault.
struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

ParseResult parseCommandLine(const std::vector<std::string>& arguments);

// Why --autoplay cannot play `name` ("--autoplay takes classic, …, not chess"); empty for a board
// mode's name, "endless" or "zumbla".
std::string autoplayModeFault(const std::string& name);

extern const char* const usage;

}  // namespace app
