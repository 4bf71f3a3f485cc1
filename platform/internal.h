// Hooks between the engine's frame loop and the services it drives; not for game code.
#pragma once

#include <vector>

namespace engine {
class Object;
}

namespace engine::detail {

// Step 1: queued pointer events and the back key, hit-tested and delivered.
void handleInput();
// Step 6: new contacts between enabled box colliders, reported once each.
void reportContacts();
// After a build: anchors of the new objects, then every dirty grid layout.
void applyAnchors(const std::vector<Object*>& newObjects);
void applyLayouts();

// Fresh state for a new engine.
void resetInput();
void resetContacts();
void resetAudio();
void resetResources();

}  // namespace engine::detail
