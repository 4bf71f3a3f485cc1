// Hooks between the engine's frame loop and the services it drives; not for game code.
#pragma once

#include "platform/types.h"

namespace engine::detail {

// Step 1: queued pointer events and the back key, hit-tested and delivered.
void handleInput();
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
void resetContacts();
void resetAudio();
void resetResources();

}  // namespace engine::detail
