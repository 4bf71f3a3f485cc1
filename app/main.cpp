// Entry point of the game program.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "generated/version.h"

#if defined(__SANITIZE_ADDRESS__)
// The leak check of the sanitizer build leaves out one leak that is not the game's: when SDL starts
// the video system it asks the session bus about the screen saver through libdbus, which loses the
// 1 KB buffer it reads the answer into (_dbus_read); nothing outside libdbus ever holds it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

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
