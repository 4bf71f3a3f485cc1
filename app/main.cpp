// Entry point of the game program.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "generated/version.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseCommandLine(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tilesafari: %s\n%s", parsed.error.c_str(), app::usage);
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(app::usage, stdout);
        return 0;
    }
    if (parsed.options->version) {
        std::printf("tilesafari %s\n", game::version);
        return 0;
    }
    return app::run(*parsed.options);
}
