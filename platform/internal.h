// Hooks between the engine's frame loop and the services it drives; not for game code.
#pragma once

#include "platform/input.h"
#include "platform/types.h"

namespace engine::detail {

// Step 1: queued pointer events and the back key, hit-tested and delivered, then the other keys.
void handleInput();
// A press and its release on that pixel, at once, as a tap delivers them.
void tapAt(Vec2 pixel);
// The Button that a press on the element clicks: its own or its nearest ancestor's.
Button* nearestButton(Object* element);
// Step 1, for each key after the pointer events: a move of the focus, a press, a shortcut.
void focusKey(input::Key key);
// Step 1: a finger or the mouse pressed, so the ring hides.
void hideFocusRing();
// After step 7 and the layout pass: the focus follows its target or moves on (platform/focus.h).
void followFocus();
// Step 1, before input: the advert's real-time clock, then the events its SDK queued.
void advanceAdverts(float realSeconds);
// While an advert covers the screen it takes every press; true when it took this one.
bool advertTakesPress(Vec2 pixel, Vec2 screen);
// Step 6: new contacts between enabled box colliders, reported once each.
void reportContacts();
// After a build: the anchors made since the last pass, then every dirty grid layout.
void applyAnchors();
void applyLayouts();

// Fresh state for a new engine.
void resetInput();
void resetFocus();
void resetSpeech();
void resetContacts();
void resetAudio();
void resetResources();

}  // namespace engine::detail
