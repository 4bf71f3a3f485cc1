// What the keyboard's keys and a gamepad's buttons do in the game: the back key, or one of the
// engine's keys (platform/input.h). The windowed backend and the scenario runner's keys share it.
//
//   Escape (and Android's back)  the back key      gamepad B
//   arrow keys                   move the focus    d-pad, left stick
//   Return, keypad Enter, Space  press            gamepad A
//   P                            pause             gamepad Start
//   H, Z, Y                      hint, undo, redo
#pragma once

namespace engine::sdl {

// Hands an SDL_Keycode to the engine; a held key repeats only for the moves of the focus. Keys with
// nothing to do are left alone.
void sendKey(int keycode, bool repeat);
// The same for an SDL_GameControllerButton.
void sendPadButton(int button);

}  // namespace engine::sdl
