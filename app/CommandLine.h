// The program's options, read from the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string scene = "Home";
    std::string dataDir;    // empty: the platform's per-user folder
    std::string resources;  // empty: the packaged resources folder
    std::optional<std::uint64_t> seed;
    std::string language;               // empty: the system's
    std::optional<std::int64_t> clock;  // seconds since the epoch, overriding the local clock
    int windowWidth = 540;
    int windowHeight = 960;
    bool headless = false;
    std::string scenario;
    std::string screenshot;
    // --autoplay MODE --levels A-B [--runs N]: the board modes played headless by the level bot;
    // --autoplay endless [--runs N]: Endless runs played by its bot.
    std::string autoplay;  // "classic", "travel", "unlimited" or "endless"; empty: no autoplay
    int firstLevel = 0;
    int lastLevel = 0;
    int runs = 1;  // plays of each level, or Endless runs
};

// The options, or an error message naming the fault.
struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

ParseResult parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const usage;

}  // namespace app
