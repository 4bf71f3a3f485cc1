// Fuzzes the command line reader with any arguments (the input split at NUL bytes): it never
// crashes, a refusal is one line, and what it accepts is a run the program can start: a window
// within the limit, levels in order, at least one run, and the autoplay options only with an autoplay.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzCheck.h"

namespace {

void checkAccepted(const app::Options& options) {
    FUZZ_CHECK(options.windowWidth >= 1 && options.windowWidth <= app::largestWindowSide);
    FUZZ_CHECK(options.windowHeight >= 1 && options.windowHeight <= app::largestWindowSide);
    FUZZ_CHECK(options.runs >= 1);
    FUZZ_CHECK(options.firstLevel <= options.lastLevel);
    const bool boardAutoplay =
            options.autoplay == "classic" || options.autoplay == "travel" || options.autoplay == "unlimited";
    FUZZ_CHECK(boardAutoplay == (options.firstLevel >= 1));
    FUZZ_CHECK(!options.autoplay.empty() || options.runs == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    const app::ParseResult parsed = app::parseCommandLine(arguments);
    if (parsed.options) {
        FUZZ_CHECK(parsed.error.empty());
        checkAccepted(*parsed.options);
    } else {
        FUZZ_CHECK(!parsed.error.empty());
        FUZZ_CHECK(parsed.error.find('\n') == std::string::npos);
    }
    return 0;
}
