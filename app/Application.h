// Sets the platform up from the options, registers the game and runs it: windowed, headless, or a
// scenario.
#pragma once

#include "app/CommandLine.h"

namespace app {

// The process exit status: 0; 1 when --check-assets logs a fault; or 2 for a bad scenario, scene or file.
int run(const Options& options);

}  // namespace app
