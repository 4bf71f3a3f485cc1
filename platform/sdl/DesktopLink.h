// Opening a link with the desktop's own program for it (xdg-open), and telling whether it could.
#pragma once

#include <chrono>
#include <string>

namespace engine::sdl {

// How long the game waits for xdg-open's verdict: it answers at once when no program can open the
// link, while a browser it starts may run on for as long as the player keeps it.
inline constexpr std::chrono::milliseconds desktopVerdictWait{700};

// Starts xdg-open (as found on PATH) with the link and waits up to `verdictWait` for it to end: false
// when it could not start or ended in failure, true when it succeeded or is still at work (the link
// is opening). The process is reaped whenever it ends.
bool openWithDesktop(const std::string& url, std::chrono::milliseconds verdictWait = desktopVerdictWait);

}  // namespace engine::sdl
