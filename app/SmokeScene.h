// "Smoke": a small scene that exercises the engine (sprites, a button, labels in two scripts, a
// tween and a routine), for trying a backend and for the engine's own screenshot.
#pragma once

namespace app {

void registerSmokeScene();

}  // namespace app
