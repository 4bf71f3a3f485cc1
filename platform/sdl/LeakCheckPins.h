// For the leak check of the sanitizer build only. It runs after SDL has closed the X display, which
// unloads the GL driver (a *_dri.so) the window drew with: what that driver keeps in its own globals
// for the life of the process then has no owner left and is reported as leaked (240 bytes from
// swrast_dri.so under Xvfb). Keeping the driver mapped until the process ends keeps that memory
// reachable, as it is all through the run; the program's own leaks are still all reported.
#pragma once

namespace engine::sdl {

// Marks the loaded GL drivers never to be unloaded; does nothing outside the sanitizer build.
void keepGlDriversForLeakCheck();

}  // namespace engine::sdl
