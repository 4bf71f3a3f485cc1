// The game's frame loop in a browser tab: one frame per animation frame of the page.
#pragma once

namespace engine {
class Engine;
class SdlBackend;

namespace web {

// Runs frames on the browser's animation frames (each at most 0.1 s long) and never returns: the
// page owns the loop from here, and the caller's objects stay alive for it. When the game quits, the
// loop stops and the page shows its "closed" screen.
[[noreturn]] void runOnAnimationFrames(SdlBackend& backend, Engine& engine);

}  // namespace web
}  // namespace engine
